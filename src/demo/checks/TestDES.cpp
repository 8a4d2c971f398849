/*
 * Runs a fixed text through encryption and back at the start and logs both results, to be compared
 * by eye. The two directions mirror each other: they derive the key in the same way, and Base64 is
 * the last step of one and the first of the other.
 */
#include "demo/checks/TestDES.h"

#include "engine/core/Logger.h"
#include "engine/core/text/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/services/Ciphers.h"
#include "framework/Log.h"

namespace Ciphers = Engine::Ciphers;

namespace {

constexpr std::string_view TestText = "Ironstride2Battle";
constexpr int KeyLength = 8;

std::string CipherKey(std::string_view key)
{
    // Padding before the cut means that there are always enough characters: "abc" becomes
    // "abc00000", and "123456789" becomes "12345678".
    return Engine::Utf8::Substring(std::string(key).append(KeyLength, '0'), 0, KeyLength);
}

} // namespace

std::string TestDES::Encrypt(std::string_view val, std::string_view key, std::string_view /*iv*/)
{
    std::string result;
    // `result` is assigned only after both steps have succeeded, so a throw leaves it empty.
    Engine::Guarded([&] { result = Ciphers::ToBase64(Ciphers::DesEncrypt(val, CipherKey(key))); });
    return result;
}

std::string TestDES::Decrypt(std::string_view val, std::string_view key, std::string_view /*iv*/)
{
    std::string result;
    Engine::Guarded([&] { result = Ciphers::DesDecrypt(Ciphers::FromBase64(val), CipherKey(key)); });
    return result;
}

void TestDES::Start()
{
    const std::string encrypted = Encrypt(TestText, m_Key, m_Iv);
    Framework::Log::Show("encrypt str={0}", encrypted);
    Framework::Log::Show("decrypt str={0}", Decrypt(encrypted, m_Key, m_Iv));
}

void TestDES::DescribeFields(Engine::FieldList& fields)
{
    fields("m_Key", m_Key)("m_Iv", m_Iv);
}
