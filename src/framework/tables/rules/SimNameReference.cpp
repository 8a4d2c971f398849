/*
 * Supplies names for simulated players, drawn at random from the rows that list the wanted nation,
 * or put together from random letters when no row does.
 */
#include "framework/tables/rules/SimNameReference.h"

#include "engine/core/math/Random.h"

#include <algorithm>

namespace Client {

void SimNameReference::ReadTxt(CArchiveRecord& ar)
{
    Id = ar.ReadInt();
    Country = ParseInts(ar.ReadText());
    UserName = ar.ReadText();
}

std::string SimNameReference::GetUserName(Nation nation)
{
    const auto rows = FindAll([&](const SimNameReference& row) { return row.ContainNation(nation); });
    // The empty case must be caught first, since there would be no row to index. Each matching row
    // is one candidate, so a name that stands in two rows is drawn twice as often.
    return rows.empty() ? GetEngLishName() : rows[Engine::Random::Range(0, static_cast<int>(rows.size()))]->UserName;
}

std::string SimNameReference::GetEngLishName()
{
    constexpr int Length = 6;
    std::string name(Length, ' ');
    std::ranges::generate(name, [] { return static_cast<char>(Engine::Random::Range('A', 'Z')); });
    return name;
}

bool SimNameReference::ContainNation(Nation nation) const
{
    return std::ranges::find(Country, static_cast<int>(nation)) != Country.end();
}

} // namespace Client
