/*
 * Keeps a list of the player and invented rivals, ordered by percentage. RefreshRank first brings
 * the player's own entry up to date, then invents rivals if there are none, and sorts last. The
 * player's entry is held both in the list and in m_Myself, so an update through one shows in the
 * other.
 */
#include "player/progress/RankingList.h"

#include "engine/core/math/Random.h"
#include "player/MainPlayer.h"

namespace Client {

ClientSimPlayer* RankingList::GetSimPlayerList(int index) const
{
    return index >= 0 && index < Count() ? m_SimPlayerList[index].get() : nullptr;
}

void RankingList::ForEach(const std::function<void(int, ClientSimPlayer*)>& action) const
{
    for (int i = 0; i < Count(); ++i)
        action(i, GetSimPlayerList(i));
}

float RankingList::CalcRanking(int clampStageId, float rate)
{
    return static_cast<float>(std::min(clampStageId, MainPlayer::Instance()->MaxStageId())) * rate;
}

void RankingList::RefreshMyself()
{
    // Each term stops growing at its stage, so early stages count for much more than late ones.
    const float ranking = CalcRanking(30, 0.7f) + 0.1f + CalcRanking(60, 0.3f) + CalcRanking(90, 0.1f) +
                          CalcRanking(160, 0.08f) + CalcRanking(240, 0.03f) + CalcRanking(500, 0.02f) +
                          CalcRanking(3000, 0.01f);
    if (m_Myself) {
        // The same entry is updated in place, so pointers to it stay good and the player is listed
        // once.
        m_Myself->SetRanking(ranking);
        return;
    }
    const MainPlayer& player = *MainPlayer::Instance();
    m_Myself = std::make_shared<ClientSimPlayer>(player.PlayerName(), player.PlayerNation(), ranking, true);
    m_SimPlayerList.push_back(m_Myself);
}

ClientSimPlayer* RankingList::GetMyself()
{
    RefreshMyself();
    return m_Myself.get();
}

void RankingList::CreateSimPlayer(int count, float ranking, bool low)
{
    for (int i = 0; i < count; ++i)
        m_SimPlayerList.push_back(ClientSimPlayer::Create(ranking, low));
}

void RankingList::RefreshRank()
{
    RefreshMyself();
    // A count of 1 means the player stands alone, which holds only because RefreshMyself ran
    // first. The two passes place rivals above and then below.
    if (Count() == 1)
        for (const bool low : {false, true})
            CreateSimPlayer(Engine::Random::Range(1, MAX_RANK), m_Myself->Ranking(), low);
    Sort();
}

void RankingList::Sort()
{
    // Highest first. The player's percentage can move while the rivals keep theirs, so the order
    // has to be made again after a refresh.
    std::ranges::sort(m_SimPlayerList, std::greater(), &ClientSimPlayer::Ranking);
}

} // namespace Client
