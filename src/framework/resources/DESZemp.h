#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts enciphered with DES in ECB mode, as Base64. It keeps assets from casual eyes and no more. A key shorter
// than 8 characters is filled up with "0"; ECB has no use for `iv`. A failure is logged and gives the empty text.
namespace Framework::DESZemp {

// With the first 8 characters of the key.
std::string Encrypt(std::string_view data, std::string_view key, std::string_view iv);
// A longer key fails.
std::string Decrypt(std::string_view val, std::string_view key, std::string_view iv);
std::string Decrypt(std::string_view data, std::size_t index, std::size_t count, std::string_view key,
                    std::string_view iv);

// `outFile` is left alone when `inFile` is missing or the cipher fails.
void EncryptFile(const std::string& inFile, const std::string& outFile, std::string_view password);
void DecryptFile(const std::string& inFile, const std::string& outFile, std::string_view password);
// Empty when the file or the asset is missing.
std::string DecryptFileToString(const std::string& path, std::string_view password);
std::string DecryptBundleToString(std::string_view abName, std::string_view txtName, std::string_view password);

} // namespace Framework::DESZemp
