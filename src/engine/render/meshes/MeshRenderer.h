#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/meshes/Mesh.h"

namespace Engine {

// A solid of one colour, lit at its corners. There is no depth buffer: a convex shape needs only its far side left
// out, and solids cover one another in the usual drawing order. Fields: "shape" and "color".
class MeshRenderer final : public Renderer {
public:
    Bounds GetBounds() const override;
    void DescribeFields(FieldList& fields) override;

private:
    void Submit(DrawList& list) override;

    MeshShape m_Shape = MeshShape::Box;
    Color m_Color;
};

} // namespace Engine
