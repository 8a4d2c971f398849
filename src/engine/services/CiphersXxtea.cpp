#include "engine/core/text/Json.h"
#include "engine/services/Ciphers.h"

#include <cstdint>
#include <vector>

namespace Engine::Ciphers {

namespace {

using Word = std::uint32_t;
using Words = std::vector<Word>;

constexpr std::size_t WordBytes = sizeof(Word);
constexpr std::size_t KeyWords = 4;
constexpr Word Delta = 0x9e3779b9;

Words ToWords(std::string_view bytes)
{
    Words words((bytes.size() + WordBytes - 1) / WordBytes);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        words[i / WordBytes] |= Word(static_cast<unsigned char>(bytes[i])) << (i % WordBytes * 8);
    return words;
}

std::string ToBytes(const Words& words, std::size_t count)
{
    std::string bytes(count, '\0');
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<char>(words[i / WordBytes] >> (i % WordBytes * 8));
    return bytes;
}

Words ToKey(std::string_view bytes)
{
    Words key = ToWords(bytes);
    key.resize(KeyWords);
    return key;
}

Word RoundsFor(const Words& block)
{
    return static_cast<Word>(6 + 52 / block.size());
}

// What a round adds to one word, from its two neighbours in the ring.
Word Mix(const Words& block, std::size_t index, Word round, const Words& key)
{
    const Word sum = round * Delta;
    const Word before = block[(index + block.size() - 1) % block.size()];
    const Word after = block[(index + 1) % block.size()];
    const Word keyWord = key[(index ^ (sum >> 2)) % KeyWords];
    return (((before >> 5) ^ (after << 2)) + ((after >> 3) ^ (before << 4))) ^ ((sum ^ after) + (keyWord ^ before));
}

} // namespace

std::string XxteaEncrypt(std::string_view bytes, std::string_view key)
{
    if (bytes.empty())
        return {};
    const Words keyWords = ToKey(key);
    Words block = ToWords(bytes);
    block.push_back(static_cast<Word>(bytes.size()));
    for (Word round = 1; round <= RoundsFor(block); ++round)
        for (std::size_t i = 0; i < block.size(); ++i)
            block[i] += Mix(block, i, round, keyWords);
    return ToBytes(block, block.size() * WordBytes);
}

std::string XxteaDecrypt(std::string_view bytes, std::string_view key)
{
    if (bytes.empty())
        return {};
    if (bytes.size() % WordBytes != 0 || bytes.size() < 2 * WordBytes)
        throw DataError("XXTEA: the data is not two or more whole words");
    const Words keyWords = ToKey(key);
    Words block = ToWords(bytes);
    for (Word round = RoundsFor(block); round >= 1; --round)
        for (std::size_t i = block.size(); i-- > 0;)
            block[i] -= Mix(block, i, round, keyWords);

    const std::size_t count = block.back();
    if ((count + WordBytes - 1) / WordBytes != block.size() - 1)
        throw DataError("XXTEA: the data is damaged, or the key is wrong");
    return ToBytes(block, count);
}

} // namespace Engine::Ciphers
