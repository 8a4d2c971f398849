#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/assets/Sprite.h"

namespace Gui {

// A graphic with a sprite, for shapes that build their own mesh.
class BaseImage : public Engine::Graphic {
public:
    const std::shared_ptr<Engine::Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    // The sprite that is shown: the override when there is one.
    const std::shared_ptr<Engine::Sprite>& OverrideSprite() const
    {
        return m_OverrideSprite ? m_OverrideSprite : m_Sprite;
    }
    void SetOverrideSprite(std::shared_ptr<Engine::Sprite> sprite);

    // Texture pixels in a canvas unit.
    float PixelsPerUnit() const;

    const Engine::Texture* MainTexture() const override;
    float PreferredWidth() override { return OverrideSprite() ? OverrideSprite()->Size().x : 0; }
    float PreferredHeight() override { return OverrideSprite() ? OverrideSprite()->Size().y : 0; }
    void DescribeFields(Engine::FieldList& fields) override;

protected:
    void OnPopulateMesh(Engine::CanvasMesh& mesh) override;

private:
    std::shared_ptr<Engine::Sprite> m_Sprite;
    std::shared_ptr<Engine::Sprite> m_OverrideSprite;
};

} // namespace Gui
