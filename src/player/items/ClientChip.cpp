/*
 * Creates chips, rolls their properties, and saves and loads them. A new chip starts from a table
 * row, found by id or by level, type and quality, and its constructor rolls properties from the
 * columns of that row. A loaded chip starts empty and gets its row, skills and base class data
 * from the save, without a new roll. The creating functions give null when there is no row,
 * whereas the getters follow the row unchecked.
 */
#include "player/items/ClientChip.h"

#include "battle/passives/PassiveSkillReference.h"
#include "engine/core/math/Random.h"
#include "framework/Global.h"
#include "framework/tables/items/ChipReference.h"
#include "framework/tables/rules/MiscReference.h"
#include "framework/texts/GameColor.h"
#include "framework/texts/GameText.h"
#include "player/save/SavedRow.h"
#include "player/save/SerializeWriter.h"
#include "ui/hints/ScrollHintText.h"

namespace Client {

namespace {

constexpr int StagesPerChipLevel = 100;
constexpr int MaxChipLevel = 7;
constexpr int MaxQuality = 4;

// Slot n gives property kind n + 1.
constexpr std::vector<float> ChipReference::* SlotColumns[ClientChip::MAX_ITEM_COUNT] = {
    &ChipReference::IPArmor,
    &ChipReference::IPMainWeaponDamage,
    &ChipReference::IPEXWeaponDamage,
    &ChipReference::IPStability,
    &ChipReference::IPBulletDamage,
    &ChipReference::IPArnorPercent,
    &ChipReference::IPLastDamage,
    &ChipReference::IPLastArmor,
    &ChipReference::IPGetChip,
    &ChipReference::IPLuck,
    &ChipReference::IPNBulletDamage,
    &ChipReference::IPLBulletDamage,
    &ChipReference::IPSBulletDamage,
    &ChipReference::IPHBulletDamage,
    &ChipReference::IPElevateSkyDamage,
    &ChipReference::IPElevateLandDamage,
    &ChipReference::IPElevateBossDamage,
    &ChipReference::IPBaseAttackPoint,
    &ChipReference::IPShotSpeed,
    &ChipReference::IPCost,
    &ChipReference::IPReduceSkyDamage,
};

std::shared_ptr<ClientChip> ChipOf(const ChipReference* row)
{
    return row ? std::make_shared<ClientChip>(row) : nullptr;
}

} // namespace

std::shared_ptr<ClientChip> ClientChip::DropChip(int stageId)
{
    // Stages 0 to 99 give level 1 and stage 250 gives 3; from stage 600 on it stays at 7.
    const int level = std::min(stageId / StagesPerChipLevel + 1, MaxChipLevel);
    const bool isSpecial = Global::RandomGreaterThan(Engine::ToInt(MiscReference::ChipNormalKindDropPercent()));
    const ChipType type = isSpecial ? ChipType::Special : ChipType::Normal;
    return CreateChip(level, type, RandomChipQuality(type));
}

std::shared_ptr<ClientChip> ClientChip::CreateChip(int chipLevel, ChipType chipType, int quality)
{
    return ChipOf(ChipReference::FindChip(chipLevel, chipType, quality));
}

std::shared_ptr<ClientChip> ClientChip::CreateChip(int chipId)
{
    return ChipOf(ChipReference::GetReference(chipId));
}

// One roll is held against a row of thresholds and climbs a quality for each one it reaches, up to
// the first it misses. With thresholds of 60, 90 and 98, a roll of 92 takes a normal chip from 1
// to 3. A special chip starts at 2 but also begins with threshold 0, so the same roll takes it to
// 4.
int ClientChip::RandomChipQuality(ChipType type)
{
    const auto roll = static_cast<float>(Engine::Random::Range(1, 100));
    const bool isSpecial = type == ChipType::Special;
    const auto threshold =
        isSpecial ? MiscReference::GetChipSpecialQualityDropPercent : MiscReference::GetChipNormalQualityDropPercent;
    // A special chip is never of the lowest quality.
    const int lowest = isSpecial ? 2 : 1;
    int quality = lowest;
    while (quality < MaxQuality && roll >= threshold(quality - lowest))
        ++quality;
    return quality;
}

float ClientChip::MakeProperty(const ChipReference* row, std::span<const float> values)
{
    // `RandomValid` takes this 0 as a slot with nothing to give and moves on to the next.
    if (values.empty())
        return 0;
    // A single value is fixed; of several, the first two are the bounds of a random draw.
    const float value = values.size() == 1 ? values[0] : Engine::Random::Range(values[0], values[1]);
    return value * MiscReference::GetDropChipPropertyRatio(row->Level);
}

// Gives 0 when there are no ids. Passive skills are drawn by weight, the others with equal
// chances.
int ClientChip::MakeSkill(const std::vector<int>& ids, bool passive)
{
    if (ids.size() <= 1)
        return ids.empty() ? 0 : ids[0];
    return passive ? PassiveSkillReference::RandomIdByWeight(ids)
                   : ids[Engine::Random::Range(0, static_cast<int>(ids.size()))];
}

ClientChip::ClientChip(const ChipReference* row) : ClientItemEx(ItemKind::Chip), m_ChipRef(row)
{
    // Each roll picks its own starting slot, so two rolls may end on the same property.
    for (int roll = 0; roll < row->ObtainCount; ++roll)
        RandomValid(row, Engine::Random::Range(0, MAX_ITEM_COUNT), MAX_ITEM_COUNT);
}

// The first slot from `index` on, going round, whose value comes out positive gives the chip that value.
void ClientChip::RandomValid(const ChipReference* row, int index, int maxRecursion)
{
    for (int step = 0; step <= maxRecursion; ++step) {
        // Wraps round at the end: from slot 20 the next is 21 % 21 = 0. If no slot gives a
        // positive value, this roll adds nothing.
        const int slot = (index + step) % MAX_ITEM_COUNT;
        if (const float value = MakeProperty(row, row->*SlotColumns[slot]); value > 0) {
            AddProperty(static_cast<PropertyKind>(slot + 1), value);
            return;
        }
    }
}

void ClientChip::ReadData(SerializeReader& reader)
{
    m_ChipRef = ReadSavedRow<ChipReference>(reader);
    // Appends to the list, so the chip must be a fresh, empty one. The count comes before the ids,
    // as `SaveData` writes them.
    for (int skills = reader.ReadCount(); skills > 0; --skills)
        m_MainSkill.push_back(reader.ReadInt());
    ClientItemEx::ReadData(reader);
}

void ClientChip::SaveData(SerializeWriter& writer) const
{
    writer.WriteInt(ChipId());
    writer.WriteInt(static_cast<int>(m_MainSkill.size()));
    for (const int id : m_MainSkill)
        writer.WriteInt(id);
    ClientItemEx::SaveData(writer);
}

void ClientChip::ShowScrollHint() const
{
    Framework::ScrollHintText::ShowText(
        GameColor::TextWaring, SetupHintSeconds,
        GameText::Format(GameTextID::InstallCore, GetQualityHexColor(), GetLevel(), GetName()));
}

std::shared_ptr<Engine::Sprite> ClientChip::GetIconSprite() const
{
    return m_ChipRef->GetIconSprite();
}

int ClientChip::GetLevel() const
{
    return m_ChipRef->Level;
}

const std::string& ClientChip::GetName() const
{
    return m_ChipRef->Name;
}

int ClientChip::GetQuality() const
{
    return m_ChipRef->Quality;
}

// This id is what a save keeps of the row, so renumbering the table would give saved chips another
// row or none.
int ClientChip::ChipId() const
{
    return m_ChipRef->Id;
}

const std::string& ClientChip::ChipIcon() const
{
    return m_ChipRef->Icon;
}

} // namespace Client
