/*
 * Makes and words the lines of the world ranking. Create draws a rival's percentage from a band
 * beside the given one and picks a nation, which also decides the name. Each percentage, drawn or
 * given, passes through SetRanking, which keeps it between the limits below.
 */
#include "player/progress/ClientSimPlayer.h"

#include "engine/core/math/Random.h"
#include "framework/tables/rules/SimNameReference.h"
#include "framework/texts/GameText.h"

namespace Client {

namespace {

// Percentages. Nobody beats everybody, and everybody beats somebody.
constexpr float LowestRanking = 0.1f;
constexpr float FullRanking = 100;
constexpr float RankingInPlaceOfFull = 99.6f;
constexpr float RivalSpread = 10;

} // namespace

std::shared_ptr<ClientSimPlayer> ClientSimPlayer::Create(float ranking, bool low)
{
    // The band is 10 wide but is cut at the limits: around 95, a higher rival lies between 95 and
    // 100 and a lower one between 85 and 95; below 5, the band is 0.1 to 5.
    const float value = low ? Engine::Random::Range(std::max(ranking - RivalSpread, LowestRanking), ranking)
                            : Engine::Random::Range(ranking, std::min(ranking + RivalSpread, FullRanking));
    const int nation = Engine::Random::Range(static_cast<int>(Nation::China), static_cast<int>(Nation::MaxValue));
    return std::make_shared<ClientSimPlayer>(SimNameReference::GetUserName(static_cast<Nation>(nation)), nation, value,
                                             false);
}

ClientSimPlayer::ClientSimPlayer(std::string userName, int nation, float ranking, bool isMyself)
    : m_UserName(std::move(userName)), m_Nation(nation), m_IsMyself(isMyself)
{
    SetRanking(ranking);
}

void ClientSimPlayer::SetRanking(float ranking)
{
    // Only 100 and above turn into 99.6; a value such as 99.8 stays as it is.
    m_Ranking = ranking >= FullRanking ? RankingInPlaceOfFull : std::max(ranking, LowestRanking);
}

std::string ClientSimPlayer::GetRankText() const
{
    return GameText::Format(GameTextID::RankingsInfo, Engine::Format("{0:f2}", m_Ranking));
}

std::string ClientSimPlayer::GetWorldRankText() const
{
    return GameText::Format(GameTextID::BeatPlayer, Engine::Format("{0:f2}", m_Ranking));
}

} // namespace Client
