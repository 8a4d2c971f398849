#pragma once

#include "support/playtest/EagerStyle.h"

#include <cstdint>
#include <random>

// Presses, drags, types and restarts at random, with the mouse and a finger at once. In between it plays well for a
// moment, which takes it to the later screens and leaves them in mid-use; and it checks that there is still a way out.
class MonkeyStyle : public PlayStyle {
public:
    MonkeyStyle(const std::function<void()>& step, std::uint64_t seed);

    Request TakeTurn() override;

private:
    void Click();
    void ClickTwice();
    void Hold();
    void Drag();
    void Scroll();
    void Type();
    void MoveFinger();
    void ChangeWindow();
    void Rest();
    void PlayWell();
    void OpenScreen();
    void FindWayOut();
    void LiftFinger();
    void Restart();

    // Mostly on a control that can be hit, else anywhere, even just outside the window.
    Vector2 PickPoint();
    // Not the standard distributions, whose numbers differ from one library to the next.
    int Below(std::size_t count) { return static_cast<int>(m_Random() % count); }
    float Between(float least, float most);

    std::mt19937_64 m_Random;
    PointerDriver m_Mouse;
    PointerDriver m_Finger;
    bool m_IsFingerDown = false;
    ScriptedPlayer m_Player;
    EagerStyle m_Eager;
    Request m_Request = Request::None;
};
