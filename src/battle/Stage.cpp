/*
 * Holds one attempt at a stage over a table row kept by reference, so the row must outlive it:
 * construction stamps the start time and plays the entry effect, and the later calls add up attack
 * points or read the row.
 */
#include "battle/Stage.h"

#include "engine/core/Time.h"
#include "engine/core/math/Math.h"
#include "framework/Global.h"
#include "framework/SoundManager.h"
#include "framework/tables/battle/AudioReference.h"
#include "framework/tables/battle/StageReference.h"

namespace Client {

std::shared_ptr<Stage> Stage::Create(int stageId)
{
    const StageReference* row = StageReference::GetReference(stageId);
    return row ? std::make_shared<Stage>(*row) : nullptr;
}

Stage::Stage(const StageReference& row) : m_StageRef(row), m_TickStartTime(Engine::Time::Now())
{
    Global::PlayEffect(row.EnterEffect, Vector3(0));
}

int Stage::StageId() const
{
    return m_StageRef.Id;
}

const std::string& Stage::Name() const
{
    return m_StageRef.Name;
}

int Stage::ChallengeId() const
{
    return m_StageRef.ChallengeId;
}

void Stage::AddAttackPoint(int point)
{
    // Saturating, so a total that reaches the limit of int stays there instead of wrapping round
    // to a negative.
    m_TotalAttackPoint = Engine::SaturatingAdd(m_TotalAttackPoint, point);
}

int Stage::CalcDropAddedMoney(int baseMoney) const
{
    // With an AwardParameter of 0.5, a base of 200 adds 100.
    return Engine::ToInt(m_StageRef.AwardParameter * static_cast<float>(baseMoney));
}

void Stage::PlayMusic() const
{
    if (const AudioReference* music = AudioReference::GetReference(m_StageRef.BackgroundAudioId))
        Framework::SoundManager::Instance().PlayMusic(music->Name, true, music->Volume);
}

} // namespace Client
