#pragma once

#include "engine/scene/Component.h"

#include <string>

// Encrypts a text and decrypts it again, and logs both.
class TestDES : public Engine::Behaviour {
public:
    // DES in ECB mode, which has no use for the vector; the cipher text is Base64. The key is cut, or padded with "0",
    // to 8 characters. A failure is logged and gives the empty text.
    static std::string Encrypt(std::string_view val, std::string_view key, std::string_view iv);
    static std::string Decrypt(std::string_view val, std::string_view key, std::string_view iv);

    void Start() override;
    void DescribeFields(Engine::FieldList& fields) override;

private:
    std::string m_Key = "qwer5678";
    std::string m_Iv = "9076";
};
