#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/assets/Sprite.h"

#include <array>
#include <memory>
#include <string_view>

namespace Engine {

// Where a partly filled image starts: a bar from one side, or a sweep around the centre from the top.
enum class ImageFill { None, Left, Right, Bottom, Top, Clockwise, CounterClockwise };

constexpr auto EnumNames(ImageFill)
{
    return std::array<std::string_view, 7>{"None", "Left", "Right", "Bottom", "Top", "Clockwise", "CounterClockwise"};
}

// A sprite stretched over the rectangle, sliced when it has a border; the plain colour when there is no sprite.
class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // Shown in its place until it is set to null.
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite);

    ImageFill Fill() const { return m_Fill; }
    void SetFill(ImageFill fill);
    // From 0 to 1; shows only with a `Fill`.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    // Keeps the sprite's proportions, centred in the rectangle.
    void SetPreserveAspect(bool preserve);

    // Gives the rectangle the size of the sprite, if there is one.
    void SetNativeSize();

    const Texture* MainTexture() const override;
    float PreferredWidth() override;
    float PreferredHeight() override;
    void DescribeFields(FieldList& fields) override;

protected:
    void OnPopulateMesh(CanvasMesh& mesh) override;

private:
    const Sprite* Shown() const { return (m_OverrideSprite ? m_OverrideSprite : m_Sprite).get(); }

    std::shared_ptr<Sprite> m_Sprite;
    std::shared_ptr<Sprite> m_OverrideSprite;
    ImageFill m_Fill = ImageFill::None;
    float m_FillAmount = 1;
    bool m_PreserveAspect = false;
};

// A whole texture stretched over the rectangle.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<Texture> texture);
    void SetNativeSize();

    const Texture* MainTexture() const override { return m_Texture.get(); }
    void DescribeFields(FieldList& fields) override;

private:
    std::shared_ptr<Texture> m_Texture;
};

} // namespace Engine
