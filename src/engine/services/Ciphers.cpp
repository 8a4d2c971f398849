#include "engine/services/Ciphers.h"

#include "engine/core/text/Json.h"

#include <nettle/base16.h>
#include <nettle/base64.h>
#include <nettle/des.h>
#include <nettle/md5.h>

namespace Engine::Ciphers {

namespace {

const std::uint8_t* BytesOf(std::string_view text)
{
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

std::uint8_t* WritableBytesOf(std::string& text)
{
    return reinterpret_cast<std::uint8_t*>(text.data());
}

des_ctx DesContext(std::string_view key)
{
    if (key.size() != DES_KEY_SIZE)
        throw DataError("A DES key must be 8 bytes long");
    des_ctx context;
    // The answer only says whether the key is a weak one; the context is set up either way.
    des_set_key(&context, BytesOf(key));
    return context;
}

} // namespace

std::string Md5(std::string_view bytes)
{
    md5_ctx context;
    md5_init(&context);
    if (!bytes.empty())
        md5_update(&context, bytes.size(), BytesOf(bytes));
    std::uint8_t digest[MD5_DIGEST_SIZE];
    md5_digest(&context, sizeof digest, digest);

    std::string text(BASE16_ENCODE_LENGTH(sizeof digest), '\0');
    base16_encode_update(text.data(), sizeof digest, digest);
    return text;
}

std::string DesEncrypt(std::string_view bytes, std::string_view key)
{
    const des_ctx context = DesContext(key);
    const std::size_t padding = DES_BLOCK_SIZE - bytes.size() % DES_BLOCK_SIZE;
    std::string blocks = std::string(bytes).append(padding, char(padding));
    des_encrypt(&context, blocks.size(), WritableBytesOf(blocks), BytesOf(blocks));
    return blocks;
}

std::string DesDecrypt(std::string_view bytes, std::string_view key)
{
    const des_ctx context = DesContext(key);
    if (bytes.empty() || bytes.size() % DES_BLOCK_SIZE != 0)
        throw DataError("The enciphered data is not a whole number of blocks");
    std::string blocks(bytes);
    des_decrypt(&context, blocks.size(), WritableBytesOf(blocks), BytesOf(blocks));

    const std::size_t padding = std::uint8_t(blocks.back());
    if (padding < 1 || padding > DES_BLOCK_SIZE || !blocks.ends_with(std::string(padding, char(padding))))
        throw DataError("The last block of the enciphered data is bad");
    blocks.resize(blocks.size() - padding);
    return blocks;
}

std::string ToBase64(std::string_view bytes)
{
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    if (!bytes.empty())
        base64_encode_raw(text.data(), bytes.size(), BytesOf(bytes));
    return text;
}

std::string FromBase64(std::string_view text)
{
    base64_decode_ctx context;
    base64_decode_init(&context);
    std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
    std::size_t size = 0;
    if (!base64_decode_update(&context, &size, WritableBytesOf(bytes), text.size(), text.data()) ||
        !base64_decode_final(&context))
        throw DataError("The text is not Base64");
    bytes.resize(size);
    return bytes;
}

} // namespace Engine::Ciphers
