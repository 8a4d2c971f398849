#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/assets/Sprite.h"

#include <vector>

namespace Engine {

// A ribbon through a row of points, facing the camera. A sprite is stretched along it from left to right.
class LineRenderer : public Renderer {
public:
    int PositionCount() const { return static_cast<int>(m_Positions.size()); }
    // New points are zero.
    void SetPositionCount(int count) { m_Positions.resize(std::max(count, 0)); }
    Vector3 GetPosition(int index) const { return m_Positions.at(index); }
    // An index beyond the count is ignored.
    void SetPosition(int index, Vector3 position);
    void SetPositions(std::vector<Vector3> positions) { m_Positions = std::move(positions); }

    // Whether the points are in the world (the default) or in the object's space.
    bool UsesWorldSpace() const { return m_UsesWorldSpace; }
    void SetUsesWorldSpace(bool usesWorldSpace) { m_UsesWorldSpace = usesWorldSpace; }

    float Width() const { return m_Width; }
    void SetWidth(float start, std::optional<float> end = {});
    void SetColor(Color start, std::optional<Color> end = {});
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }

    Bounds GetBounds() const override;

    // "positions", "worldSpace", "width", "endWidth", "color", "endColor", "sprite".
    void DescribeFields(FieldList& fields) override;

private:
    void Submit(DrawList& list) override;
    glm::dvec3 InWorld(Vector3 position) const;

    std::vector<Vector3> m_Positions{Vector3(0), Vector3(0)};
    bool m_UsesWorldSpace = true;
    float m_Width = 0.1f;
    std::optional<float> m_EndWidth;
    Color m_Color;
    std::optional<Color> m_EndColor;
    std::shared_ptr<Sprite> m_Sprite;
};

} // namespace Engine
