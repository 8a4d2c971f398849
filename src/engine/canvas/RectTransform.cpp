/*
 * Computes a rectangle from its anchors, pivot, position and size delta, and keeps the transform
 * in step. The setters end in Place, which moves the transform and recomputes the local rectangle;
 * if that changed, OnResized places the children again, so a resize travels down the tree. OnAdded
 * turns the loaded fields into this state and has to come before the setters are of use.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace Engine {

RectTransform::Anchors RectTransform::Anchors::FromJson(const Json& value)
{
    std::vector<float> numbers;
    LoadField(numbers, value);
    // Two numbers pin both corners to one point; four are the minimum x and y, then the maximum x
    // and y.
    if (numbers.size() == 2)
        return {{numbers[0], numbers[1]}, {numbers[0], numbers[1]}};
    if (numbers.size() == 4)
        return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
    throw DataError("an anchor is a list of 2 or 4 numbers");
}

RectTransform::~RectTransform()
{
    if (m_Owner)
        m_Owner->m_RectTransform = nullptr;
}

RectTransform* RectTransform::Require(SceneObject& object)
{
    RectTransform* attached = Of(object.GetTransform());
    return attached ? attached : object.GetOrAddComponent<RectTransform>();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    m_AnchorMin = min;
    m_AnchorMax = max;
    Place(AnchoredPosition());
}

void RectTransform::SetPivot(Vector2 pivot)
{
    m_Pivot = pivot;
    Place(AnchoredPosition());
}

Vector2 RectTransform::AnchoredPosition() const
{
    // The stored value is exact for as long as nobody has moved the transform.
    const Vector2 local = GetTransform()->LocalPosition();
    // If something else has moved the transform, the position is worked out from where it is now.
    return local == m_AnchorPoint + m_AnchoredPosition ? m_AnchoredPosition : local - m_AnchorPoint;
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    Place(position);
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta)
{
    m_SizeDelta = sizeDelta;
    Place(AnchoredPosition());
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max)
{
    m_SizeDelta = max - min;
    // The position is that of the pivot: offsets of 10 and 110 with a pivot of 0.5 give a size
    // delta of 100 and a position of 60.
    Place(min + m_SizeDelta * m_Pivot);
}

void RectTransform::SetSize(Vector2 size)
{
    // Undoes the sum in Place: under a parent 400 wide with anchors 0 and 1, a width of 300 needs
    // a delta of -100.
    SetSizeDelta(size - ParentArea().Size() * (m_AnchorMax - m_AnchorMin));
}

Rect RectTransform::WorldRect() const
{
    const Bounds box = GetTransform()->LocalToWorld().Box({{m_Rect.Center(), 0}, {glm::abs(m_Rect.Size()), 0}});
    return Rect::FromCorners(box.Min(), box.Max());
}

Rect RectTransform::RectIn(const Transform& space) const
{
    const Rect world = WorldRect();
    const Vector2 a = space.InverseTransformPoint({world.Min(), 0});
    const Vector2 b = space.InverseTransformPoint({world.Max(), 0});
    // A mirrored space swaps the corners, so they are sorted again.
    return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

Rect RectTransform::ScreenRect(const Camera* camera) const
{
    const Rect world = WorldRect();
    if (!camera)
        return world;
    const float z = GetTransform()->Position().z;
    return Rect::FromCorners(camera->WorldToScreenPoint({world.Min(), z}),
                             camera->WorldToScreenPoint({world.Max(), z}));
}

Vector3 RectTransform::ScreenToWorld(Vector2 screenPoint, const Camera* camera) const
{
    const Vector3 pivot = GetTransform()->Position();
    if (!camera)
        return {screenPoint, pivot.z};
    // The depth of the pivot decides how far from the camera the point lies.
    return camera->ScreenToWorldPoint({screenPoint, camera->WorldToScreenPoint(pivot).z});
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint, const Camera* camera) const
{
    return GetTransform()->InverseTransformPoint(ScreenToWorld(screenPoint, camera));
}

void RectTransform::DescribeFields(FieldList& fields)
{
    // Once attached, the fields are refreshed from the current state. Before that they hold values
    // waiting for OnAdded.
    if (m_Owner) {
        m_AnchorField = {m_AnchorMin, m_AnchorMax};
        m_PositionField = AnchoredPosition();
    }
    fields("anchor", m_AnchorField)("pivot", m_Pivot)("position", m_PositionField)("size", m_SizeDelta);
    fields("margins", m_MarginsField);
}

void RectTransform::OnAdded()
{
    m_Owner = GetTransform();
    m_Owner->m_RectTransform = this;

    // Taken out for good, since from here on the anchors, position and size delta say the same.
    // Margins without an anchor stretch over the whole parent.
    const std::optional<Vector4> margins = std::exchange(m_MarginsField, std::nullopt);
    const Anchors anchors =
        m_AnchorField.value_or(margins ? Anchors{Vector2(0), Vector2(1)} : Anchors{m_AnchorMin, m_AnchorMax});
    m_AnchorMin = anchors.min;
    m_AnchorMax = anchors.max;
    // The order is left, top, right, bottom: margins of 10, 20, 30, 40 become the offsets (10, 40)
    // and (-30, -20).
    if (margins)
        SetOffsets({margins->x, margins->w}, {-margins->z, -margins->y});
    else
        Place(m_PositionField.value_or(m_Owner->LocalPosition()));
}

void RectTransform::OnParentChanged(bool worldPositionStays)
{
    // To stay in place, the anchor point is renewed first, so that SetSize derives the position
    // from it and the transform. The size is read beforehand and its delta recomputed for the new
    // parent.
    if (worldPositionStays) {
        const Vector2 size = Size();
        m_AnchorPoint = AnchorPoint();
        SetSize(size);
    } else {
        Place(AnchoredPosition());
    }
}

void RectTransform::OnChildrenChanged()
{
    if (m_Parts.controlsLayout)
        Layout::MarkDirty(*this);
}

void RectTransform::OnEnable()
{
    Layout::MarkDirty(*this);
}

void RectTransform::OnDisable()
{
    if (RectTransform* parent = ParentRect())
        parent->OnChildrenChanged();
}

Rect RectTransform::ParentArea() const
{
    const RectTransform* parent = ParentRect();
    return parent ? parent->m_Rect : Rect{};
}

Vector2 RectTransform::AnchorPoint() const
{
    const Rect area = ParentArea();
    // The pivot's share of the way between the anchors: in a parent from 0 to 200, anchors of 0.25
    // and 0.75 with a pivot of 0.5 give 100.
    return area.Min() + area.Size() * (m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot);
}

void RectTransform::Place(Vector2 anchoredPosition)
{
    m_AnchoredPosition = anchoredPosition;
    m_AnchorPoint = AnchorPoint();
    Transform& transform = *GetTransform();
    transform.SetLocalPosition({m_AnchorPoint + m_AnchoredPosition, transform.LocalPosition().z});

    const Vector2 size = ParentArea().Size() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    // The pivot is the origin: a width of 100 with a pivot of 0.25 runs from -25 to 75.
    const Rect rect{-size.x * m_Pivot.x, -size.y * m_Pivot.y, size.x, size.y};
    // An unchanged rectangle ends the recursion; after a mere move the children follow through
    // their parent's transform.
    if (std::exchange(m_Rect, rect) != rect)
        OnResized();
}

void RectTransform::OnResized()
{
    if (m_Parts.graphic)
        m_Parts.graphic->OnRectChanged();
    Layout::MarkDirty(*this);
    // Each child's position is read before Place renews its anchor point, so it keeps its distance
    // from the anchors.
    for (const Transform* transform : GetTransform()->Children())
        if (RectTransform* child = Of(transform))
            child->Place(child->AnchoredPosition());
}

Canvas* CanvasBehaviour::GetCanvas() const
{
    return Canvas::Above(GetTransform());
}

void CanvasBehaviour::OnAdded()
{
    m_RectTransform = RectTransform::Require(*GetSceneObject());
}

} // namespace Engine
