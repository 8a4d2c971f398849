/*
 * Gathers lines in one list for the current frame and draws them as thin quads. Drawing and
 * reading both go through CurrentLines, which empties the list on its first use in a new frame, so
 * no separate reset is needed. Submit can run once for each camera, since it leaves the lines in
 * place.
 */
#include "engine/render/DebugLines.h"

#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Device.h"

namespace Engine {

namespace {

constexpr float WidthInPixels = 2;

struct FrameLines {
    std::int64_t frame = 0;
    std::vector<DebugLines::Line> lines;
};

RunLocal<FrameLines> s_Lines;
RunLocal<Color> s_GizmoColor;

std::vector<DebugLines::Line>& CurrentLines()
{
    // The exchange stores the current frame and gives back the one of the last use; if they
    // differ, the lines are old.
    if (std::exchange(s_Lines->frame, Time::FrameCount()) != Time::FrameCount())
        s_Lines->lines.clear();
    return s_Lines->lines;
}

} // namespace

void DebugLines::Draw(Vector3 from, Vector3 to, Color color)
{
    CurrentLines().push_back({from, to, color});
}

std::span<const DebugLines::Line> DebugLines::OfThisFrame()
{
    return CurrentLines();
}

void DebugLines::Submit(const Camera& camera, DrawList& list)
{
    if (!camera.SeesLayer(Layers::Default))
        return;
    list.SetTransform({});
    list.SetBlend(Blend::Alpha);
    list.SetMaterial(nullptr);
    for (const Line& line : OfThisFrame()) {
        const Vector3 from = camera.WorldToScreenPoint(line.from), to = camera.WorldToScreenPoint(line.to);
        // An end level with the camera or behind it has no usable screen point, so the whole line
        // is left out, not shortened.
        if (!camera.IsOrthographic() && std::min(from.z, to.z) <= 0)
            continue;
        // Worked out in pixels, so the width does not change with distance. A line from (10, 10)
        // to (30, 10) gets a side of (0, 1) and covers one pixel above and one below.
        const Vector3 side{Normalized(Vector2(from.y - to.y, to.x - from.x)) * (WidthInPixels / 2), 0};
        const auto at = [&](Vector3 screen) {
            // The list takes world positions, so each corner goes back from the screen at the
            // depth of its end.
            return Vertex{camera.ScreenToWorldPoint(screen), {}, Color32::From(line.color)};
        };
        list.AddQuads(nullptr, Quad{at(from - side), at(from + side), at(to + side), at(to - side)});
    }
}

Color Gizmos::GetColor()
{
    return *s_GizmoColor;
}

void Gizmos::SetColor(Color color)
{
    *s_GizmoColor = color;
}

void Gizmos::DrawLine(Vector3 from, Vector3 to)
{
    if (Device::IsEditor())
        DebugLines::Draw(from, to, GetColor());
}

} // namespace Engine
