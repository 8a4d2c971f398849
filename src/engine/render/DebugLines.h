#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Math.h"

#include <span>

namespace Engine {

class Camera;
class DrawList;

// Thin lines in the world that last for the frame in which they are drawn. The cameras that see the default layer
// show them over everything else.
namespace DebugLines {

struct Line {
    Vector3 from;
    Vector3 to;
    Color color;
};

void Draw(Vector3 from, Vector3 to, Color color = Color::White);
std::span<const Line> OfThisFrame();

// For the renderer.
void Submit(const Camera& camera, DrawList& list);

} // namespace DebugLines

// Debug lines for whoever builds a scene: they are drawn only in the editor, in a colour that stays set.
namespace Gizmos {

Color GetColor();
void SetColor(Color color);
void DrawLine(Vector3 from, Vector3 to);

} // namespace Gizmos

} // namespace Engine
