/*
 * Draws thin frames and crosses as plain quads, sized in pixels through the list's scale so that
 * their thickness does not depend on the zoom. The subject is searched anew on every draw, so the
 * marks follow parts that move or change. Without a subject nothing is drawn.
 */
#include "preview/Markers.h"

#include "engine/canvas/graphics/Text.h"
#include "engine/render/DrawList.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"

namespace Preview {

using namespace Engine;

namespace {

constexpr Color32 BoxColor{80, 255, 120};
constexpr Color32 OriginColor{255, 255, 255};
constexpr Color32 FirePointColor{255, 60, 220};
constexpr float CrossPixels = 6;

// The right and top edges are shifted inwards by a pixel, so the frame stays within the area.
void Outline(DrawList& list, const Rect& area)
{
    const float pixel = 1 / list.PixelsPerUnit();
    for (const float x : {area.x, area.Max().x - pixel})
        list.AddQuad(nullptr, {x, area.y, pixel, area.height}, {}, BoxColor);
    for (const float y : {area.y, area.Max().y - pixel})
        list.AddQuad(nullptr, {area.x, y, area.width, pixel}, {}, BoxColor);
}

void Cross(DrawList& list, Vector2 point, Color32 color)
{
    // These are half extents: the first bar is 12 by 2 pixels, and swapping the components gives
    // the upright one.
    const Vector2 arm = Vector2(CrossPixels, 1) / list.PixelsPerUnit();
    for (const Vector2& half : {arm, Vector2(arm.y, arm.x)})
        list.AddQuad(nullptr, Rect::FromCorners(point - half, point + half), {}, color);
}

} // namespace

void Markers::Draw(DrawList& list)
{
    if (!m_Subject)
        return;
    for (const auto* collider : m_Subject->GetComponentsInChildren<BoxCollider2D>())
        Outline(list, Rect::FromCorners(collider->GetBounds().Min(), collider->GetBounds().Max()));
    for (const auto* text : m_Subject->GetComponentsInChildren<Text>())
        Outline(list, text->GetRectTransform()->WorldRect());
    for (const auto* transform : m_Subject->GetComponentsInChildren<Transform>())
        if (transform->Name().starts_with("FirePoint"))
            Cross(list, transform->Position(), FirePointColor);
    // Added last, after a fire point that may share its place.
    Cross(list, m_Subject->GetTransform()->Position(), OriginColor);
}

} // namespace Preview
