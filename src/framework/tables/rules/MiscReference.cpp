#include "framework/tables/rules/MiscReference.h"

#include <algorithm>

namespace Client {

void MiscReference::ReadTxt(CArchiveRecord& ar)
{
    CReference::ReadTxt(ar);
    InitValues = ParseFloats(ar.ReadText());
    Desc = ar.ReadText();
}

float MiscReference::GetDropChipPropertyRatio(int level)
{
    constexpr int SettingId = 5;
    constexpr int HighestLevel = 7;
    const auto* row = GetReference(SettingId);
    return row ? row->InitValues.at(std::clamp(level, 1, HighestLevel) - 1) : 1;
}

std::span<const float> MiscReference::AllValues(int settingId)
{
    const auto* row = GetReference(settingId);
    return row ? std::span<const float>(row->InitValues) : std::span<const float>();
}

float MiscReference::FirstValue(int settingId, float missing)
{
    const auto values = AllValues(settingId);
    return values.empty() ? missing : values.front();
}

float MiscReference::Threshold(int settingId, int index)
{
    const auto* row = GetReference(settingId);
    if (!row)
        return 100;
    float sum = 0;
    for (int i = 0; i <= index; ++i)
        sum += row->InitValues.at(i);
    return sum;
}

} // namespace Client
