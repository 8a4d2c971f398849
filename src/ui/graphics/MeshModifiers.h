#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace Gui {

// Colours a graphic from its top to its bottom. A text's outline keeps its colour.
class Gradient : public Engine::MeshModifier {
public:
    void ModifyMesh(Engine::CanvasMesh& mesh) override;
    void DescribeFields(Engine::FieldList& fields) override;

private:
    Engine::Color m_TopColor = Engine::Color::White;
    Engine::Color m_BottomColor = Engine::Color::Black;
};

// Moves the characters of a one-line text apart.
class TextSpacing : public Engine::MeshModifier {
public:
    void ModifyMesh(Engine::CanvasMesh& mesh) override;
    void DescribeFields(Engine::FieldList& fields) override;

private:
    float m_TextSpacing = 1; // canvas units
};

} // namespace Gui
