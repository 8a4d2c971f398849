#pragma once

#include "demo/coins/CoinAnimation.h"

// Shows winnings side by side, the newest on its own origin. Its first four children are the popups.
class CoinAniController : public Engine::Behaviour {
public:
    static constexpr int MaxCount = 4;
    static constexpr float MOVE_OFFSET = 35;
    static constexpr float MOVE_SPEED = 15;
    static constexpr float UPCOIN_SPEED = 20;
    static constexpr float FADEOUT_STOP_TIME = 4;
    static constexpr float FADEOUT_TIME = 1.5f;

    // A coin stands for `rate`. When all popups are in use, the oldest gives way.
    void ShowNumber(int number, int rate);

    void Awake() override;

private:
    CoinAnimation& TakePopup();
    void Show(CoinAnimation& popup, int number, int rate);
    void Retire(CoinAnimation& popup);

    std::vector<Engine::Ref<CoinAnimation>> m_HideCoinAniList;
    std::vector<Engine::Ref<CoinAnimation>> m_ShowCoinAniList; // the oldest first
};
