/*
 * Turns bundle entries into assets, either as raw bytes or as parsed JSON.
 */
#include "engine/services/bundles/TextAsset.h"

namespace Engine {

std::shared_ptr<TextAsset> TextAsset::Load(AssetSource source)
{
    auto asset = std::make_shared<TextAsset>();
    asset->m_Bytes = std::move(source.bytes);
    return asset;
}

std::string TextAsset::Text() const
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    // With the mark, the text starts at byte 3; without it, at byte 0. Bytes() keeps the mark.
    return m_Bytes.substr(m_Bytes.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0);
}

std::shared_ptr<SettingsAsset> SettingsAsset::Load(AssetSource source)
{
    auto asset = std::make_shared<SettingsAsset>();
    asset->m_Values = Json::Parse(source.bytes);
    return asset;
}

} // namespace Engine
