/*
 * Reads numbered game settings, each a list of floats, and offers safe defaults when a row or
 * value is absent. AllValues is the common access; FirstValue and the chip ratio build on it. Rows
 * with too few values are reported to the log and play goes on.
 */
#include "framework/tables/rules/MiscReference.h"

#include "framework/Log.h"

#include <algorithm>

namespace Client {

void MiscReference::ReadTxt(CArchiveRecord& ar)
{
    CReference::ReadTxt(ar);
    InitValues = ParseFloats(ar.ReadText());
    Desc = ar.ReadText();
}

namespace {

// The qualities are 1 to 4, and a special chip is never of the lowest: the share of the highest is what is left.
constexpr std::size_t NormalQualityShares = 3;
constexpr std::size_t SpecialQualityShares = 2;
constexpr int HighestChipLevel = 7;

} // namespace

// Gives the expected length for the log message; it does not check a row itself.
std::size_t MiscReference::ValuesNeeded(int settingId)
{
    switch (settingId) {
    case NormalQualitySharesId: return NormalQualityShares;
    case SpecialQualitySharesId: return SpecialQualityShares;
    case PropertyRatiosId: return HighestChipLevel;
    default: return 1;
    }
}

float MiscReference::GetDropChipPropertyRatio(int level)
{
    const auto ratios = AllValues(PropertyRatiosId);
    if (ratios.empty())
        return 1;
    // Levels outside 1 to 7 use the nearest end, and level 1 reads index 0.
    const auto index = static_cast<std::size_t>(std::clamp(level, 1, HighestChipLevel) - 1);
    if (index < ratios.size())
        return ratios[index];
    ReportShortRow(PropertyRatiosId);
    // A level beyond a short list takes the last ratio given.
    return ratios.back();
}

// The span looks into the row's own list and copies nothing. A missing row and an empty list look
// the same to the caller.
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

// Adds up the shares through index, for comparison with a roll out of 100. Shares 50, 30 and 15
// give 50, 80 and 95, leaving 5 for the highest quality. A missing share gives 100.
float MiscReference::Threshold(int settingId, int index)
{
    constexpr float Whole = 100;
    const auto* row = GetReference(settingId);
    if (!row)
        return Whole;
    if (index >= std::ssize(row->InitValues)) {
        ReportShortRow(settingId);
        return Whole;
    }
    float sum = 0;
    for (int i = 0; i <= index; ++i)
        sum += row->InitValues[static_cast<std::size_t>(i)];
    return sum;
}

// Needs an existing row, since the lookup is used without a null check; both callers have found
// one first.
void MiscReference::ReportShortRow(int settingId)
{
    Framework::Log::ShowError("{0}: row {1}: InitValues has {2} values, and the game reads {3}", FileName, settingId,
                              GetReference(settingId)->InitValues.size(), ValuesNeeded(settingId));
}

} // namespace Client
