#pragma once

#include <functional>
#include <vector>

#include "player/progress/ClientSimPlayer.h"

namespace Client {

// A world ranking without a server: the player's standing follows the highest stage, and rivals are invented around it
// once a run. Entries last for the whole run.
class RankingList {
public:
    static constexpr int MAX_STAGE = 2000;
    static constexpr int MAX_RANK = 20;

    const std::vector<std::shared_ptr<ClientSimPlayer>>& SimPlayerList() const { return m_SimPlayerList; }
    int Count() const { return static_cast<int>(m_SimPlayerList.size()); }
    ClientSimPlayer* GetSimPlayerList(int index) const;
    void ForEach(const std::function<void(int, ClientSimPlayer*)>& action) const;

    static float CalcRanking(int clampStageId, float rate);
    void RefreshMyself();
    ClientSimPlayer* GetMyself();
    void CreateSimPlayer(int count, float ranking, bool low);
    void RefreshRank();
    void Sort();

private:
    std::vector<std::shared_ptr<ClientSimPlayer>> m_SimPlayerList;
    std::shared_ptr<ClientSimPlayer> m_Myself;
};

} // namespace Client
