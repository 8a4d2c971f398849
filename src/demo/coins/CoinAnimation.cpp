/*
 * Runs a slide, a coin count and a fade side by side. Each has its own fields, which its start
 * method fills and `Update` advances, so one can be stopped without the others. Only the fade
 * reports its end, through a callback that runs once.
 */
#include "demo/coins/CoinAnimation.h"

#include "engine/core/Time.h"

namespace {

constexpr int MostCoins = 20;
constexpr Vector2 TitlePadding{20, 28};

} // namespace

void CoinAnimation::Update()
{
    const float seconds = Engine::Time::DeltaTime();
    Move(seconds);
    CountUp(seconds);
    Fade(seconds);
}

void CoinAnimation::StartMove(Vector3 from, Vector3 to, float speed)
{
    m_MoveFrom = from;
    m_MoveTo = to;
    m_MoveSpeed = speed;
    m_MoveProgress = 0;
}

void CoinAnimation::Move(float seconds)
{
    // A progress of 1 or more means that no slide is running, which is also the initial state.
    if (m_MoveProgress >= 1)
        return;
    m_MoveProgress += seconds * m_MoveSpeed;
    SetPos(Engine::Lerp(m_MoveFrom, m_MoveTo, m_MoveProgress));
}

void CoinAnimation::StopMove()
{
    // Marks the slide as finished and tells whether one was running, so an idle popup is not sent
    // back to an old target.
    if (std::exchange(m_MoveProgress, 1) < 1)
        SetPos(m_MoveTo);
}

void CoinAnimation::StartCoinUp(int count, float speed)
{
    m_Coins = 0;
    m_CoinGoal = static_cast<float>(count);
    m_CoinSpeed = speed;
    SetCoin(0);
}

void CoinAnimation::CountUp(float seconds)
{
    const int before = Engine::ToInt(m_Coins);
    m_Coins = Engine::MoveTowards(m_Coins, m_CoinGoal, seconds * m_CoinSpeed);
    // The pile is laid out again only when the whole number changes; going from 2.1 to 2.2 coins
    // costs nothing.
    if (Engine::ToInt(m_Coins) != before)
        SetCoin(Engine::ToInt(m_Coins));
}

void CoinAnimation::StopCoinUp()
{
    m_Coins = m_CoinGoal;
    SetCoin(Engine::ToInt(m_Coins));
}

void CoinAnimation::StartFadeOut(float stop, float fade, EndCallback onEnd)
{
    m_TimeLeft = stop;
    m_FadeTime = fade;
    m_OnFadeEnd = std::move(onEnd);
}

void CoinAnimation::Fade(float seconds)
{
    if (m_TimeLeft <= 0)
        return;
    // Stopping at exactly 0 lets the comparison below hold, and the test above then ends the fade.
    m_TimeLeft = std::max(m_TimeLeft - seconds, 0.f);
    // With 4 seconds in all and 1.5 of fading, the alpha is left alone for 2.5 seconds and is 0.5
    // when 0.75 seconds remain.
    if (m_TimeLeft < m_FadeTime)
        SetAlpha(m_TimeLeft / m_FadeTime);
    // The member is emptied before the call, so a callback that starts a new fade keeps its own
    // callback.
    if (m_TimeLeft == 0 && m_OnFadeEnd)
        std::exchange(m_OnFadeEnd, nullptr)(*this);
}

void CoinAnimation::StopFadeOut()
{
    m_TimeLeft = 0;
    m_OnFadeEnd = nullptr;
}

void CoinAnimation::SetText(int number)
{
    GetSceneObject()->SetActive(number > 0);
    Label().SetText(std::to_string(number));
}

void CoinAnimation::SetAlpha(float alpha)
{
    // Replaces the whole colour, so a graphic's own tint gives way to white.
    for (auto* graphic : GetSceneObject()->GetComponentsInChildren<Engine::Graphic>(true))
        graphic->SetColor(Engine::Color::White.WithAlpha(alpha));
}

void CoinAnimation::SetCoin(int count)
{
    // A count of 0 still shows one coin, and one above 20 adds no more to the pile.
    const int shown = std::clamp(count, 1, MostCoins);
    const Engine::Transform& pile = Child("coin");
    float top = 0;
    for (int i = 0; i < pile.ChildCount(); ++i) {
        const Engine::Transform& coin = *pile.GetChild(i);
        coin.GetSceneObject()->SetActive(i < shown);
        // The coins are listed from the bottom up, so the last value kept is the upper edge of the
        // highest one shown, measured in the popup's own space.
        if (i < shown)
            top = coin.GetRectTransform()->RectIn(*GetTransform()).Max().y;
    }

    Engine::RectTransform& title = *Child("title").GetRectTransform();
    // The size follows the label's present text, so the text has to be set before the count
    // starts.
    title.SetSize(Vector2(Label().PreferredWidth(), Label().PreferredHeight()) + TitlePadding);
    title.GetTransform()->SetLocalPosition({0, top, 0});
}
