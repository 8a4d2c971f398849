/*
 * Turns text into Base64 of its DES cipher and back, for strings, files and bundled text assets.
 * The public functions go through TryEncrypt or TryDecrypt, which report failure as an empty
 * optional after Attempt has logged it. The string functions flatten that to an empty text, while
 * the file functions use it to decide whether to write at all.
 */
#include "framework/resources/DESZemp.h"

#include "engine/core/Logger.h"
#include "engine/core/text/Format.h"
#include "engine/core/text/Strings.h"
#include "engine/services/Ciphers.h"
#include "engine/services/bundles/TextAsset.h"
#include "framework/resources/ResourceManager.h"
#include "framework/util/Util.h"

#include <source_location>

namespace Framework::DESZemp {

namespace Ciphers = Engine::Ciphers;

namespace {

constexpr int KeyLength = 8;

// Counts characters, not bytes: "abc" has 3 and becomes "abc00000". The lower bound of 0 keeps a
// longer key from giving a negative count, which would turn into a huge size; such a key comes
// back uncut.
std::string Padded(std::string_view key)
{
    return std::string(key).append(std::max(0, KeyLength - Engine::Utf8::Length(key)), '0');
}

// The default argument is evaluated at the call, so the log names TryEncrypt or TryDecrypt instead
// of this helper.
template <class Cipher>
std::optional<std::string> Attempt(Cipher cipher, std::source_location where = std::source_location::current())
{
    try {
        return cipher();
    } catch (const std::exception& error) {
        Engine::Logger::Error(error.what());
        Engine::Logger::Error(Engine::Format("at {0}", where.function_name()));
        return std::nullopt;
    }
}

std::optional<std::string> TryEncrypt(std::string_view data, std::string_view key)
{
    return Attempt([&] {
        return Ciphers::ToBase64(Ciphers::DesEncrypt(data, Engine::Utf8::Substring(Padded(key), 0, KeyLength)));
    });
}

// Undoes the steps of TryEncrypt in reverse order. The key is padded but not cut: text enciphered
// with "abcdefghij" used "abcdefgh", and that is the key to pass here.
std::optional<std::string> TryDecrypt(std::string_view val, std::string_view key)
{
    return Attempt([&] { return Ciphers::DesDecrypt(Ciphers::FromBase64(val), Padded(key)); });
}

void ConvertFile(const std::string& inFile, const std::string& outFile, std::string_view password,
                 decltype(TryEncrypt)& convert)
{
    if (!Util::IsExistFile(inFile))
        return;
    // An empty optional means failure, whereas a valid empty result is still written, as an empty
    // file.
    if (const auto text = convert(Util::ReadFile(inFile), password))
        Util::WriteFile(outFile, *text);
}

} // namespace

std::string Encrypt(std::string_view data, std::string_view key, std::string_view /*iv*/)
{
    return TryEncrypt(data, key).value_or("");
}

std::string Decrypt(std::string_view val, std::string_view key, std::string_view /*iv*/)
{
    return TryDecrypt(val, key).value_or("");
}

std::string Decrypt(std::string_view data, std::size_t index, std::size_t count, std::string_view key,
                    std::string_view iv)
{
    // `index` may be at most the size of `data`, or substr throws before the logged part is
    // reached. A `count` past the end is cut: 10 characters with index 8 and count 5 leave the
    // last 2.
    return Decrypt(data.substr(index, count), key, iv);
}

void EncryptFile(const std::string& inFile, const std::string& outFile, std::string_view password)
{
    ConvertFile(inFile, outFile, password, TryEncrypt);
}

void DecryptFile(const std::string& inFile, const std::string& outFile, std::string_view password)
{
    ConvertFile(inFile, outFile, password, TryDecrypt);
}

std::string DecryptFileToString(const std::string& path, std::string_view password)
{
    return Util::IsExistFile(path) ? Decrypt(Util::ReadFile(path), password, password) : std::string();
}

std::string DecryptBundleToString(std::string_view abName, std::string_view txtName, std::string_view password)
{
    const auto asset = ResourceManager::Instance().LoadAsset<Engine::TextAsset>(abName, txtName);
    return asset ? Decrypt(asset->Text(), password, password) : std::string();
}

} // namespace Framework::DESZemp
