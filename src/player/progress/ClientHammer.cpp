/*
 * Runs a timed burst of taps. Reset fills the countdown, Update wears it down by the frame time
 * and tells the player what is left, and ClickHit counts taps only while time remains. Reset
 * leaves the tap count and the gold standing, so a clean start needs Clear first.
 */
#include "player/progress/ClientHammer.h"

#include "engine/core/Time.h"
#include "framework/tables/rules/HammerReference.h"
#include "player/MainPlayer.h"

namespace Client {

std::unique_ptr<ClientHammer> ClientHammer::Create(const HammerReference* row)
{
    return row ? std::make_unique<ClientHammer>(row) : nullptr;
}

int ClientHammer::GetDamagePoint() const
{
    return m_Countdown > 0 ? m_HammerRef->DamagePoint : m_HammerRef->NormalDamagePoint;
}

void ClientHammer::Clear()
{
    m_Countdown = 0;
    m_HitCount = 0;
    m_Money = 0;
}

void ClientHammer::Reset()
{
    m_Countdown = m_HammerRef->Duration;
}

bool ClientHammer::ClickHit()
{
    if (m_Countdown <= 0)
        return false;
    ++m_HitCount;
    // With a ClickCount of 5, 12 taps make 2 steps; a ClickCount of 0 makes none and avoids a
    // division by zero.
    const int steps = m_HammerRef->ClickCount == 0 ? 0 : m_HitCount / m_HammerRef->ClickCount;
    m_Money =
        Engine::SaturatingAdd(m_HammerRef->BaseMoney, Engine::SaturatingMultiply(steps, m_HammerRef->MoneyChange));
    return true;
}

void ClientHammer::Update()
{
    if (m_Countdown <= 0)
        return;
    m_Countdown = std::max(m_Countdown - Engine::Time::DeltaTime(), 0.f);
    // The frame that reaches 0 still reports, so the player hears of the end once.
    MainPlayer::Instance()->_OnHanmerCountDown(this, m_Countdown);
}

} // namespace Client
