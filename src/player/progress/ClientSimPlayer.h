#pragma once

#include <memory>
#include <string>

#include "battle/Entity.h"
#include "player/save/IDataBase.h"

namespace Client {

// One line of the world ranking: the player, or an invented rival. Never saved.
class ClientSimPlayer : public Entity, public IDataBase {
public:
    // A rival a little below or above `ranking`.
    static std::shared_ptr<ClientSimPlayer> Create(float ranking, bool low);
    ClientSimPlayer(std::string userName, int nation, float ranking, bool isMyself);

    void Exit() override {}
    void ReadData(SerializeReader&) override {}
    void SaveData(SerializeWriter&) const override {}

    const std::string& UserName() const { return m_UserName; }
    void SetUserName(std::string name) { m_UserName = std::move(name); }
    int Country() const { return m_Nation; }
    void SetCountry(int nation) { m_Nation = nation; }
    // The percentage of players beaten.
    float Ranking() const { return m_Ranking; }
    float GetRanking() const { return m_Ranking; }
    void SetRanking(float ranking);
    bool IsMyself() const { return m_IsMyself; }

    std::string GetRankText() const;
    std::string GetWorldRankText() const;

private:
    std::string m_UserName;
    int m_Nation;
    float m_Ranking = 0;
    bool m_IsMyself;
};

} // namespace Client
