/*
 * Keeps an item's numbers as a list of property kinds, each with the values that were added for
 * it, and saves, totals and formats them. A kind stands in the list only once: AddProperty extends
 * the entry it finds and ReadData rejects a repeat, so a lookup can stop at the first match.
 * Quality decides the colours and, ahead of level, which of two items is better.
 */
#include "player/items/ClientItem.h"

#include "engine/core/text/Json.h"
#include "framework/Global.h"
#include "framework/texts/GameColor.h"
#include "framework/texts/GameText.h"
#include "player/items/ClientChip.h"
#include "player/items/ClientEquip.h"
#include "player/save/SerializeReader.h"
#include "player/save/SerializeWriter.h"

namespace Client {

namespace {

struct QualityColor {
    Engine::Color color;
    std::string_view hex;
};

// Qualities 1 to 4 have their own colours; any other number, such as 0 or 5, gives white. Colour
// and hex text come from the same case, so the two getters agree.
QualityColor ColorOfQuality(int quality)
{
    switch (quality) {
    case 1: return {GameColor::Green, GameHexColor::Green};
    case 2: return {GameColor::Blue, GameHexColor::Blue};
    case 3: return {GameColor::Purple, GameHexColor::Purple};
    case 4: return {GameColor::Orange, GameHexColor::Orange};
    default: return {Engine::Color::White, GameHexColor::White};
    }
}

// ToDisplayValue and FormatPropertyText both ask this, so a kind added here changes in both.
bool IsPlainNumber(PropertyKind kind)
{
    return kind == PropertyKind::Stability || kind == PropertyKind::AttackBasePoint || kind == PropertyKind::BulletCost;
}

} // namespace

void ClientItem::ReadData(SerializeReader& reader)
{
    // Reading appends to the list, so it expects an item without properties: a kind that was
    // already there counts as a repeat and throws.
    for (int kinds = reader.ReadCount(); kinds > 0; --kinds) {
        Property property{.kind = static_cast<PropertyKind>(reader.ReadInt()), .values = {}};
        if (GetPropertyValueList(property.kind))
            throw Engine::DataError(Engine::Format("an item has property {0} twice", property.kind));
        for (int values = reader.ReadCount(); values > 0; --values)
            property.values.push_back(reader.ReadFloat());
        m_Properties.push_back(std::move(property));
    }
}

void ClientItem::SaveData(SerializeWriter& writer) const
{
    // The number of kinds comes first, then for each one the kind, the number of its values and
    // the values. A kind with the values 0.1 and 0.2 is written as kind, 2, 0.1, 0.2.
    writer.WriteInt(GetPropertyCount());
    for (const auto& [kind, values] : m_Properties) {
        writer.WriteInt(static_cast<int>(kind));
        writer.WriteInt(static_cast<int>(values.size()));
        for (const float value : values)
            writer.WriteFloat(value);
    }
}

std::string ClientItem::GetDesc() const
{
    return Engine::Format("<color={0}>Lv.{1}【{2}】</color>", GetQualityHexColor(), GetLevel(), GetName());
}

ClientEquip* ClientItem::ToClientEquip()
{
    return dynamic_cast<ClientEquip*>(this);
}

ClientChip* ClientItem::ToClientChip()
{
    return dynamic_cast<ClientChip*>(this);
}

void ClientItem::AddProperty(PropertyKind kind, float value)
{
    // Values are kept apart rather than summed here; FindPropertyTotalValue combines them when
    // asked.
    if (const auto held = std::ranges::find(m_Properties, kind, &Property::kind); held != m_Properties.end())
        held->values.push_back(value);
    else
        m_Properties.push_back({kind, {value}});
}

const std::vector<float>* ClientItem::GetPropertyValueList(PropertyKind kind) const
{
    const auto held = std::ranges::find(m_Properties, kind, &Property::kind);
    // The pointer leads into m_Properties, so it must not be kept across a call that adds or
    // clears properties.
    return held == m_Properties.end() ? nullptr : &held->values;
}

float ClientItem::FindPropertyTotalValue(PropertyKind kind) const
{
    const std::vector<float>* values = GetPropertyValueList(kind);
    return values ? Global::CalcTotalValue(*values) : 0;
}

int ClientItem::ForeachProperty(const DelegateProperty& callback) const
{
    int index = 0;
    // With three properties and a callback that refuses the second, the loop stops at index 1 and
    // returns 1.
    while (index < GetPropertyCount() && callback(index, m_Properties[index].kind, m_Properties[index].values))
        ++index;
    return index;
}

float ClientItem::ToDisplayValue(PropertyKind kind, float value)
{
    return IsPlainNumber(kind) ? value : value * 100;
}

ClientItem::PropertyText ClientItem::FormatPropertyText(PropertyKind kind, float value)
{
    // A fraction of 0.25 becomes 25%, while a plain 30 stays 30.
    const bool isPlain = IsPlainNumber(kind) || kind == PropertyKind::ArmorPoint;
    return {GameText::GetPropertyNameString(kind),
            isPlain ? Engine::Format("{0:f0}", value) : Engine::Format("{0:f0}%", value * 100)};
}

Engine::Color ClientItem::GetQualityColor() const
{
    return ColorOfQuality(GetQuality()).color;
}

std::string ClientItem::GetQualityHexColor() const
{
    return std::string(ColorOfQuality(GetQuality()).hex);
}

bool ClientItem::CompareBetter(const ClientItem* item) const
{
    // Pairs compare their first members first, so quality 3 at level 1 beats quality 2 at level
    // 50. Equal quality and level is not better.
    return !item || std::pair(GetQuality(), GetLevel()) > std::pair(item->GetQuality(), item->GetLevel());
}

} // namespace Client
