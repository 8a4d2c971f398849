/*
 * Passes a fixed set of popups between a hidden and a shown list. A new number takes a popup,
 * slides the shown ones one place aside and starts the count and the fade, whose end hands the
 * popup back. `Awake` has to come first, because it fills the hidden list.
 */
#include "demo/coins/CoinAniController.h"

#include "framework/Log.h"

#include <source_location>

void CoinAniController::Awake()
{
    for (int i = 0; i < std::min(MaxCount, GetTransform()->ChildCount()); ++i)
        Retire(*Engine::Ref(GetTransform()->GetChild(i)->GetComponent<CoinAnimation>()));
}

void CoinAniController::ShowNumber(int number, int rate)
{
    try {
        // Comes before the shown list is measured, since it may take the oldest popup off it.
        CoinAnimation& popup = TakePopup();
        // The oldest goes farthest: three shown popups head for 105, 70 and 35, which leaves 0 to
        // the new one.
        float x = MOVE_OFFSET * static_cast<float>(m_ShowCoinAniList.size());
        for (const auto& older : m_ShowCoinAniList) {
            older->StartMove({x - MOVE_OFFSET, 0, 0}, {x, 0, 0}, MOVE_SPEED);
            x -= MOVE_OFFSET;
        }
        Show(popup, number, rate);
    } catch (const std::exception& error) {
        Framework::Log::ShowError(error.what());
        Framework::Log::ShowError("at {0}", std::source_location::current().function_name());
    }
}

CoinAnimation& CoinAniController::TakePopup()
{
    if (m_HideCoinAniList.empty()) {
        CoinAnimation& oldest = *m_ShowCoinAniList.at(0);
        // Drops the callback, which would otherwise retire the popup a second time and list it
        // twice.
        oldest.StopFadeOut();
        oldest.StopCoinUp();
        Retire(oldest);
    }
    CoinAnimation& popup = *m_HideCoinAniList.back();
    m_HideCoinAniList.pop_back();
    return popup;
}

void CoinAniController::Show(CoinAnimation& popup, int number, int rate)
{
    m_ShowCoinAniList.emplace_back(&popup);
    // Ends a slide that is still running, which would otherwise overwrite the position set next.
    popup.StopMove();
    popup.SetPos(Vector3(0));
    popup.SetAsLastSibling();
    popup.SetText(number);
    popup.SetAlpha(1);
    // 250 at a rate of 100 gives 2 coins, and 30 gives 0, which is raised to 1. A rate of 0 never
    // reaches the division.
    popup.StartCoinUp(number > 0 && rate > 0 ? std::max(number / rate, 1) : 1, UPCOIN_SPEED);
    popup.StartFadeOut(FADEOUT_STOP_TIME, FADEOUT_TIME, std::bind_front(&CoinAniController::Retire, Engine::Ref(this)));
}

void CoinAniController::Retire(CoinAnimation& popup)
{
    popup.GetSceneObject()->SetActive(false);
    std::erase(m_ShowCoinAniList, &popup);
    m_HideCoinAniList.emplace_back(&popup);
}
