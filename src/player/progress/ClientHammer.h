#pragma once

#include <memory>

#include "battle/Entity.h"

namespace Client {

class HammerReference;

// The tap attack. While its countdown runs, taps strike harder and earn gold that a boss's death pays out.
class ClientHammer : public Entity {
public:
    // Null for a null row.
    static std::unique_ptr<ClientHammer> Create(const HammerReference* row);
    explicit ClientHammer(const HammerReference* row) : m_HammerRef(row) {}

    void Exit() override {}

    const HammerReference* HammerRef() const { return m_HammerRef; }
    float Countdown() const { return m_Countdown; }
    int HitCount() const { return m_HitCount; }
    int Money() const { return m_Money; }
    int GetDamagePoint() const;

    void Clear();
    // Starts the countdown afresh.
    void Reset();
    // Counts a tap; false outside a burst.
    bool ClickHit();
    void Update();

private:
    const HammerReference* m_HammerRef;
    float m_Countdown = 0; // seconds
    int m_HitCount = 0;
    int m_Money = 0;
};

} // namespace Client
