#pragma once

#include "ui/graphics/BaseImage.h"

#include <vector>

namespace Gui {

// A disc or a ring cut from a sprite, which pointers hit only inside its outline.
class CircleImage : public BaseImage {
public:
    float Thickness() const { return m_Thickness; }

    bool IsRaycastLocationValid(Vector2 screenPoint, const Engine::Camera* camera) override;
    void DescribeFields(Engine::FieldList& fields) override;
    void Update() override;

protected:
    void OnPopulateMesh(Engine::CanvasMesh& mesh) override;

private:
    void AddVertex(Engine::CanvasMesh& mesh, Vector2 point) const;
    void AddDiscTriangles(Engine::CanvasMesh& mesh, int count) const;
    void AddRingTriangles(Engine::CanvasMesh& mesh, int count) const;

    float m_FillPercent = 1;
    bool m_Fill = true;
    float m_Thickness = 5;
    int m_Segments = 20;
    std::vector<Vector2> m_InnerVertices;
    std::vector<Vector2> m_OuterVertices;
};

} // namespace Gui
