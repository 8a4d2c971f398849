/*
 * Ties a purchased level to its row in the upgrade table, from which the power and cost are read.
 * SetLevel changes level and row together, and only if the row exists. Loading goes through it too
 * and falls back to another row when the saved one is gone. The armor and attack levels differ in
 * the column they read, and armor also works out what its last step added.
 */
#include "player/progress/LevelData.h"

#include "framework/Log.h"
#include "framework/tables/items/UpgradeReference.h"
#include "framework/texts/GameText.h"
#include "player/save/SerializeReader.h"
#include "player/save/SerializeWriter.h"

namespace Client {

void LevelData::ReadData(SerializeReader& reader)
{
    m_Level = reader.ReadInt(1);
    // With an empty table there is nothing to fall back on, so the saved number stays and is
    // written back unchanged.
    if (SetLevel(m_Level) || UpgradeReference::Count() == 0)
        return;
    // Starting from the lowest row covers a level below them all. With rows 1, 2 and 5, a saved 4
    // becomes 2 and a saved 0 becomes 1.
    int nearest = UpgradeReference::MinId();
    for (const int level : UpgradeReference::Keys())
        if (level < m_Level)
            nearest = std::max(nearest, level);
    Framework::Log::ShowWarning("The saved level {0} is gone from {1}; it becomes {2}", m_Level,
                                UpgradeReference::FileName, nearest);
    SetLevel(nearest);
}

void LevelData::SaveData(SerializeWriter& writer) const
{
    writer.WriteInt(m_Level);
}

bool LevelData::SetLevel(int level)
{
    const UpgradeReference* row = UpgradeReference::GetReference(level);
    if (!row)
        return false;
    m_UpgradeRef = row;
    m_Level = level;
    return true;
}

const UpgradeReference* LevelData::GetNextReference() const
{
    // Null at the top of the table, and also before a gap in the level numbers.
    return UpgradeReference::GetReference(m_Level + 1);
}

const UpgradeReference* LevelData::GetPrevReference() const
{
    return UpgradeReference::GetReference(m_Level - 1);
}

float LevelData::GetCostPercent() const
{
    return m_UpgradeRef ? m_UpgradeRef->CostPercent : 0;
}

bool LevelData::IsAttackLevel() const
{
    return dynamic_cast<const AttackLevel*>(this);
}

bool LevelData::IsArmorLevel() const
{
    return dynamic_cast<const ArmorLevel*>(this);
}

ArmorLevel::ArmorLevel() : LevelData(GameText::GetText(GameTextID::DefenceUp)) {}

float ArmorLevel::GetPower() const
{
    return UpgradeRef() ? UpgradeRef()->ArmorPower : 0;
}

int ArmorLevel::CalcAscentPoint(int basePoint) const
{
    const UpgradeReference* previous = GetPrevReference();
    // A rise from 0.5 to 0.75 on a base of 200 gives 50. Without a row just below, as at the first
    // level, there is no rise to measure.
    return previous ? Engine::ToInt((GetPower() - previous->ArmorPower) * static_cast<float>(basePoint)) : 0;
}

AttackLevel::AttackLevel() : LevelData(GameText::GetText(GameTextID::PowerUp)) {}

float AttackLevel::GetPower() const
{
    return UpgradeRef() ? UpgradeRef()->AttackPower : 0;
}

} // namespace Client
