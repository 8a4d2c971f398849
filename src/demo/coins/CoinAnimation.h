#pragma once

#include "engine/canvas/graphics/Text.h"

#include <functional>

// A pile of coins that counts up under a number, slides aside and fades. Its child "coin" holds the coins from the
// bottom up, and its child "title" the "Text".
class CoinAnimation : public Engine::Behaviour {
public:
    using EndCallback = std::function<void(CoinAnimation&)>;

    // `speed` is moves a second. Stopping jumps to the end.
    void StartMove(Vector3 from, Vector3 to, float speed);
    void StopMove();
    // From none to `count`, at so many coins a second. Stopping jumps to the end.
    void StartCoinUp(int count, float speed);
    void StopCoinUp();
    // It stays for `stop` seconds, and fades in the last `fade` of them. Stopping drops the callback.
    void StartFadeOut(float stop, float fade, EndCallback onEnd);
    void StopFadeOut();

    void SetPos(Vector3 localPos) { GetTransform()->SetLocalPosition(localPos); }
    // A number of 0 or less hides the popup.
    void SetText(int number);
    void SetAlpha(float alpha);
    void SetCoin(int count);
    void SetAsLastSibling() { GetTransform()->SetAsLastSibling(); }
    bool IsActive() const { return GetSceneObject()->ActiveSelf(); }

    void Update() override;

private:
    Engine::Transform& Child(std::string_view path) const { return *Engine::Ref(GetTransform()->Find(path)); }
    Engine::Text& Label() const { return *Engine::Ref(Child("title/Text").GetComponent<Engine::Text>()); }
    void Move(float seconds);
    void CountUp(float seconds);
    void Fade(float seconds);

    Vector3 m_MoveFrom{0};
    Vector3 m_MoveTo{0};
    float m_MoveProgress = 1;
    float m_MoveSpeed = 0;

    float m_Coins = 0;
    float m_CoinGoal = 0;
    float m_CoinSpeed = 0;

    float m_TimeLeft = 0;
    float m_FadeTime = 0;
    EndCallback m_OnFadeEnd;
};
