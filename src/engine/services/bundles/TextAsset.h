#pragma once

#include "engine/core/text/Json.h"
#include "engine/services/bundles/Asset.h"

#include <string>

namespace Engine {

// Bytes as they were packed.
class TextAsset : public Asset {
public:
    static constexpr std::string_view Extension = ".txt";
    static std::shared_ptr<TextAsset> Load(AssetSource source);

    const std::string& Bytes() const { return m_Bytes; }
    // The bytes after the UTF-8 byte-order mark, if there is one.
    std::string Text() const;

private:
    std::string m_Bytes;
};

// A file of content/settings: `Bundle::Builtin().Load<SettingsAsset>("AdManagerSettings")`.
class SettingsAsset : public Asset {
public:
    static constexpr std::string_view Extension = ".settings";
    static std::shared_ptr<SettingsAsset> Load(AssetSource source);

    const Json& Values() const { return m_Values; }

private:
    Json m_Values;
};

} // namespace Engine
