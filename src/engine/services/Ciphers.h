#pragma once

#include <string>
#include <string_view>

// Digests, ciphers and encodings that stored files and peers speak. Bad input throws a DataError.
namespace Engine::Ciphers {

// 32 lower-case hexadecimal digits.
std::string Md5(std::string_view bytes);

// DES in ECB mode with PKCS #7 padding. The key is 8 bytes long.
std::string DesEncrypt(std::string_view bytes, std::string_view key);
std::string DesDecrypt(std::string_view bytes, std::string_view key);

// XXTEA on little-endian words: the bytes, padded with zeros, and then their count. The key is cut or padded to 16
// bytes. Nothing enciphers to nothing.
std::string XxteaEncrypt(std::string_view bytes, std::string_view key);
std::string XxteaDecrypt(std::string_view bytes, std::string_view key);

std::string ToBase64(std::string_view bytes);
// White space is skipped.
std::string FromBase64(std::string_view text);

} // namespace Engine::Ciphers
