// The two walks over a canvas: back to front to draw it, and front to back to find what a pointer hits.

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace Engine {

namespace {

// Treats a part that is inactive or disabled as if it were not there, so a disabled group neither
// fades nor blocks and a disabled mask does not clip.
template <class T>
T* IfRunning(T* part)
{
    return part && part->IsActiveAndEnabled() ? part : nullptr;
}

// What has been destroyed leaves the picture at once, so that a list and its replacement are never seen together.
bool BelongsToWalk(const Transform& child)
{
    const SceneObject& object = *child.GetSceneObject();
    if (!object.ActiveSelf() || object.IsDoomed())
        return false;
    const RectTransform* rect = child.GetRectTransform();
    const Canvas* canvas = rect ? rect->GetParts().canvas : nullptr;
    // A nested canvas that overrides sorting is left out because InDrawingOrder lists it
    // separately, and it would be drawn twice. A disabled one hides its whole subtree.
    return !canvas || (canvas->Enabled() && !canvas->OverrideSorting());
}

const CanvasGroup* GroupOf(const Transform& transform)
{
    const RectTransform* rect = transform.GetRectTransform();
    return rect ? IfRunning(rect->GetParts().group) : nullptr;
}

float AlphaOf(const Transform& transform)
{
    const CanvasGroup* group = GroupOf(transform);
    return group ? Clamp01(group->Alpha()) : 1;
}

class Painter {
public:
    Painter(DrawList& list, float canvasScale) : m_List(list), m_CanvasScale(canvasScale) {}

    void Paint(const Transform& transform, float alpha)
    {
        alpha *= AlphaOf(transform);
        // The factors are never negative, so once the product is zero nothing further down can
        // show.
        if (alpha <= 0)
            return;

        RectTransform* rect = transform.GetRectTransform();
        if (Graphic* graphic = rect ? IfRunning(rect->GetParts().graphic) : nullptr)
            graphic->Draw(m_List, alpha, m_CanvasScale);
        // Without a rect transform there is nowhere to remember the search, so the components are
        // gone through each time.
        if (!rect || HasRenderers(*rect))
            PaintRenderers(transform);

        const bool clips = rect && IfRunning(rect->GetParts().mask);
        // Pushed after the object's own graphic, so that only descendants are clipped. The
        // transform is set again because the rectangle is in local units and a renderer may have
        // drawn in between.
        if (clips) {
            m_List.SetTransform(transform.LocalToWorld());
            m_List.PushClip(rect->GetRect());
        }
        for (const Transform* child : transform.Children())
            if (BelongsToWalk(*child))
                Paint(*child, alpha);
        if (clips)
            m_List.PopClip();
    }

private:
    static bool HasRenderers(RectTransform& rect)
    {
        RectTransform::Parts& parts = rect.GetParts();
        const std::size_t count = rect.GetSceneObject()->Components().size();
        // The exchange stores the new count and returns the old one, so the components are
        // searched only when their number has changed.
        if (std::exchange(parts.componentsSearched, count) != count)
            parts.hasRenderers = rect.GetComponent<Renderer>() != nullptr;
        return parts.hasRenderers;
    }

    void PaintRenderers(const Transform& transform)
    {
        for (const auto& component : transform.GetSceneObject()->Components()) {
            if (Renderer* renderer = IfRunning(dynamic_cast<Renderer*>(component.get()))) {
                m_List.SetTransform(transform.LocalToWorld());
                renderer->Draw(m_List);
            }
        }
    }

    DrawList& m_List;
    float m_CanvasScale;
};

// Goes through the tree in the opposite order to Painter, the last child first and the object
// itself after its children, so the first hit is the one drawn on top.
struct RayTest {
    Vector2 screenPoint;
    Vector3 worldPoint;
    const Camera* camera;
    std::optional<int> layer;

    Graphic* Topmost(const Transform& transform) const
    {
        // This takes out the whole subtree: a group further down cannot bring its part back.
        if (const CanvasGroup* group = GroupOf(transform); group && !group->BlocksRaycasts())
            return nullptr;

        const RectTransform* rect = transform.GetRectTransform();
        // Outside the mask the children are skipped, but the object's own graphic is still tested
        // below.
        if (!rect || !IfRunning(rect->GetParts().mask) || rect->WorldRect().Contains(worldPoint)) {
            const auto& children = transform.Children();
            for (auto child = children.rbegin(); child != children.rend(); ++child)
                if (Graphic* hit = BelongsToWalk(**child) ? Topmost(**child) : nullptr)
                    return hit;
        }
        Graphic* graphic = rect ? IfRunning(rect->GetParts().graphic) : nullptr;
        return graphic && Hits(*graphic, *rect) ? graphic : nullptr;
    }

    bool Hits(Graphic& graphic, const RectTransform& rect) const
    {
        if (layer && graphic.GetSceneObject()->Layer() != *layer)
            return false;
        // The box comes first: it is cheaper, and empty for an element that is scaled to nothing.
        return graphic.RaycastTarget() && rect.WorldRect().Contains(worldPoint) &&
               rect.GetRect().Contains(rect.GetTransform()->InverseTransformPoint(worldPoint)) &&
               graphic.IsRaycastLocationValid(screenPoint, camera);
    }
};

} // namespace

void Canvas::Draw(DrawList& list)
{
    float alpha = 1;
    // Painting starts at this canvas, so the groups above it have to be multiplied in first.
    // Without that, a nested canvas drawn by itself would not fade with its surroundings.
    for (const Transform* ancestor = GetTransform()->Parent(); ancestor; ancestor = ancestor->Parent())
        alpha *= AlphaOf(*ancestor);
    Painter(list, ScaleFactor()).Paint(*GetTransform(), alpha);
}

Graphic* Canvas::Raycast(Vector2 screenPoint, std::optional<int> layer) const
{
    const Camera* camera = WorldCamera();
    if (GetSceneObject()->IsDoomed() || (camera && !camera->PixelRect().Contains(screenPoint)))
        return nullptr;
    return RayTest{screenPoint, m_RectTransform->ScreenToWorld(screenPoint, camera), camera, layer}.Topmost(
        *GetTransform());
}

} // namespace Engine
