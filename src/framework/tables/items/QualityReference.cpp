/*
 * Turns an item quality into its sprites. The static getters clamp the quality, look up its row
 * and take the sprite name either from a column of that row or from a fixed array. The getters
 * without a parameter use the row they are called on, so they need neither clamping nor a null
 * check.
 */
#include "framework/tables/items/QualityReference.h"

#include "framework/Global.h"

#include <algorithm>
#include <array>

namespace Client {

namespace {

constexpr std::string_view ColorAtlas = "coloricon";

// Sprite names, from the lowest quality up.
using SpriteNames = std::array<std::string_view, QualityReference::HighestQuality>;
// The arrays are sized by HighestQuality. Raising that constant without adding names here still
// compiles, but leaves empty names at the end.
constexpr SpriteNames ShadowQuality{"lvdi", "landi", "zidi", "huangdi"};
constexpr SpriteNames ShowBgQuality{"lv", "lan", "zi", "cheng"};
constexpr SpriteNames ShowLvQuality{"lv1", "lan1", "zi1", "cheng1"};

// Looks up the clamped quality, so 9 gives the row with id 4 and 0 the row with id 1.
const QualityReference* RowOf(int quality)
{
    return QualityReference::GetReference(QualityReference::ClampQuality(quality));
}

// The pointer to member selects the text column, which lets one function serve all the column
// getters.
std::shared_ptr<Engine::Sprite> ColumnSprite(int quality, std::string QualityReference::* column)
{
    const auto* row = RowOf(quality);
    return row ? Global::LoadSprite(ColorAtlas, row->*column) : nullptr;
}

std::shared_ptr<Engine::Sprite> NamedSprite(int quality, std::string_view atlas, const SpriteNames& names)
{
    const auto* row = RowOf(quality);
    // Ids start at 1 and the array at 0, so id 3 takes names[2]. The clamp in RowOf keeps the
    // index inside the array. The row supplies no name here, yet without one the result is still
    // null.
    return row ? Global::LoadSprite(atlas, names[row->Id - QualityReference::LowestQuality]) : nullptr;
}

} // namespace

void QualityReference::ReadTxt(CArchiveRecord& ar)
{
    // The id is the key that RowOf searches by; Quality is a separate column.
    Id = ar.ReadInt();
    Quality = ar.ReadInt();
    Color1 = ar.ReadText();
    Color2 = ar.ReadText();
    Color3 = ar.ReadText();
    LotteryColor1 = ar.ReadText();
    LotteryColor2 = ar.ReadText();
}

int QualityReference::ClampQuality(int quality)
{
    return std::clamp(quality, LowestQuality, HighestQuality);
}

std::shared_ptr<Engine::Sprite> QualityReference::GetColor1Sprite(int quality)
{
    return ColumnSprite(quality, &QualityReference::Color1);
}

std::shared_ptr<Engine::Sprite> QualityReference::GetColor2Sprite(int quality)
{
    return ColumnSprite(quality, &QualityReference::Color2);
}

std::shared_ptr<Engine::Sprite> QualityReference::GetColor3Sprite(int quality)
{
    return ColumnSprite(quality, &QualityReference::Color3);
}

std::shared_ptr<Engine::Sprite> QualityReference::GetLotteryColor1Sprite(int quality)
{
    return ColumnSprite(quality, &QualityReference::LotteryColor1);
}

std::shared_ptr<Engine::Sprite> QualityReference::GetLotteryColor2Sprite(int quality)
{
    return ColumnSprite(quality, &QualityReference::LotteryColor2);
}

// Unlike the other sprites here, the shadows come from the "dropicon" atlas.
std::shared_ptr<Engine::Sprite> QualityReference::GetTaskBoxShadow(int quality)
{
    return NamedSprite(quality, "dropicon", ShadowQuality);
}

std::shared_ptr<Engine::Sprite> QualityReference::GetBgQuality(int quality)
{
    return NamedSprite(quality, ColorAtlas, ShowBgQuality);
}

std::shared_ptr<Engine::Sprite> QualityReference::GetLvQuality(int quality)
{
    return NamedSprite(quality, ColorAtlas, ShowLvQuality);
}

// Uses this row's own column, with no lookup by quality.
std::shared_ptr<Engine::Sprite> QualityReference::GetColor1Sprite() const
{
    return Global::LoadSprite(ColorAtlas, Color1);
}

std::shared_ptr<Engine::Sprite> QualityReference::GetColor2Sprite() const
{
    return Global::LoadSprite(ColorAtlas, Color2);
}

std::shared_ptr<Engine::Sprite> QualityReference::GetColor3Sprite() const
{
    return Global::LoadSprite(ColorAtlas, Color3);
}

} // namespace Client
