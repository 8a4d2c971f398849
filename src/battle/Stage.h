#pragma once

#include <memory>
#include <string>

namespace Client {

class StageReference;

// One go at a row of the stage table.
class Stage {
public:
    // Null when there is no such row.
    static std::shared_ptr<Stage> Create(int stageId);
    explicit Stage(const StageReference& row);

    int StageId() const;
    const std::string& Name() const;
    int ChallengeId() const;
    // Null once the stage has exited, which the last stage of a battle does while it is still the current one.
    const StageReference* StageRef() const { return m_IsRunning ? &m_StageRef : nullptr; }
    double TickStartTime() const { return m_TickStartTime; }

    // The damage that the machine has dealt.
    int TotalAttackPoint() const { return m_TotalAttackPoint; }
    void AddAttackPoint(int point);

    // The gold that a monster drops here on top of its own.
    int CalcDropAddedMoney(int baseMoney) const;
    void PlayMusic() const;
    void Exit() { m_IsRunning = false; }

private:
    const StageReference& m_StageRef;
    double m_TickStartTime;
    int m_TotalAttackPoint = 0;
    bool m_IsRunning = true;
};

} // namespace Client
