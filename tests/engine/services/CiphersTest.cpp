/*
 * Compares the digest, the block cipher and the text encoding with published examples, then tries
 * the edges those leave out: padding at different lengths, input that cannot be deciphered, and
 * malformed text. The functions are called directly, without a running engine.
 */
#include "engine/services/Ciphers.h"

#include "engine/core/text/Json.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace std::string_literals;

// From RFC 1321.
TEST(Ciphers, Md5MatchesThePublishedDigests)
{
    EXPECT_EQ(Ciphers::Md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Ciphers::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Ciphers::Md5("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
}

// From FIPS 81.
TEST(Ciphers, DesMatchesThePublishedExampleAndPadsEveryLength)
{
    const std::string key = "\x01\x23\x45\x67\x89\xab\xcd\xef";
    const std::string plain = "Now is the time for all ";
    const std::string enciphered = Ciphers::DesEncrypt(plain, key);
    EXPECT_EQ(enciphered.substr(0, 24),
              "\x3f\xa4\x0e\x8a\x98\x4d\x48\x15\x6a\x27\x17\x87\xab\x88\x83\xf9\x89\x3d\x51\xec\x4b\x56\x3b\x53");
    // The 24 bytes fill three blocks, so padding adds a fourth made of eight bytes of value 8.
    // Blocks are enciphered independently, so that block enciphered alone gives the same result.
    EXPECT_EQ(enciphered.substr(24), Ciphers::DesEncrypt(std::string(8, 8), key).substr(0, 8));

    for (std::size_t length = 0; length <= 9; ++length)
        EXPECT_EQ(Ciphers::DesDecrypt(Ciphers::DesEncrypt(plain.substr(0, length), key), key), plain.substr(0, length));

    // Respectively no block at all, a broken block, and whole blocks whose last byte, a space, is
    // no valid padding length.
    for (const std::string& bad : {""s, enciphered.substr(0, 7), enciphered.substr(0, 24)})
        EXPECT_THROW(Ciphers::DesDecrypt(bad, key), DataError) << bad.size();
    EXPECT_THROW(Ciphers::DesEncrypt(plain, "too long a key"), DataError);
}

// From RFC 4648.
TEST(Ciphers, Base64MatchesThePublishedExamplesAndRefusesOtherText)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Ciphers::ToBase64(bytes), text);
        EXPECT_EQ(Ciphers::FromBase64(text), bytes);
    }
    EXPECT_EQ(Ciphers::FromBase64("Zm9v\r\nYmFy "), "foobar");
    // A length that is no multiple of four, a character outside the alphabet, and text going on
    // after the padding.
    for (const char* bad : {"Zm9", "Zm9*", "Zg==Zg=="})
        EXPECT_THROW(Ciphers::FromBase64(bad), DataError) << bad;
}
