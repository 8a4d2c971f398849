#pragma once

#include "support/GameTest.h"
#include "support/PointerDriver.h"

#include <string>

namespace Client {
class MainPlayer;
}

// The running game, seen and touched through its screens. Paths start below the canvas: "mainsheet/setting/quit".
class ScreenTest : public GameTest {
protected:
    // Launches a game in which no monster comes at the first stage.
    void LaunchAtPeace();
    static void SkipTutorial();
    static void UnlockEverything();
    static Client::MainPlayer& Machine();

    // Active or not; null when there is none.
    static Engine::Transform* Element(const std::string& path);
    static bool IsShown(const std::string& path);
    // These throw for a path that leads to no such thing.
    static std::string TextAt(const std::string& path);
    static float FillAt(const std::string& path);
    void Click(const std::string& path);

    // Whether one of the banners is showing a text that contains this.
    static bool HasBanner(const std::string& text);
    // Fails the test for every shown text below the element that runs out of its box or off the canvas.
    static void ExpectTextsFit(const std::string& path);

    PointerDriver m_Hand{[this] { Step(); }};
};
