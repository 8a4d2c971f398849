#pragma once

#include "world/bars/IGameHPBar.h"
#include "world/bars/SpriteBar.h"

namespace Client {

// The bar that rides above a role.
class SpriteHPBar : public SpriteBar, public IGameHPBar {
public:
    // As a child of the model it follows anyway.
    void SetFollow(GameBehaviour*, Vector2) override {}
    void ShowHp(float hp, float max) override { SetProgress(hp / max); }
    void ShowDuration(float duration) override { ShowFor(duration); }
    void Destroy() override { Engine::Destroy(GetSceneObject()); }
    bool Visible() const override { return GetSceneObject()->ActiveSelf(); }
    void SetVisible(bool visible) override { GetSceneObject()->SetActive(visible); }
    bool IsFlash() const override;
    void SetIsFlash(bool isFlash) override;

    void DescribeFields(Engine::FieldList& fields) override;
};

} // namespace Client
