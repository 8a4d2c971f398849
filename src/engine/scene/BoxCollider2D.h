#pragma once

#include "engine/core/math/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {

// A hit box. Nothing is simulated: its users ask for the bounds and test them.
class BoxCollider2D : public Component {
public:
    Vector2 Offset() const { return m_Offset; }
    void SetOffset(Vector2 offset) { m_Offset = offset; }
    Vector2 Size() const { return m_Size; }
    void SetSize(Vector2 size) { m_Size = size; }

    // In the world, around the turned and scaled box.
    Bounds GetBounds() const;

    void DescribeFields(FieldList& fields) override;

private:
    Vector2 m_Offset{0};
    Vector2 m_Size{1};
};

} // namespace Engine
