#pragma once

#include "engine/core/math/Color.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace Engine {

class Camera;
class Canvas;
class CanvasGroup;
class Graphic;
class Json;
class RectMask;

// A rectangle laid out inside its parent's. It drives the local x and y of the transform beside it, and follows when
// those are set directly. Anchors and the pivot are fractions: (0, 0) is lower left, (1, 1) upper right.
class RectTransform final : public Behaviour {
public:
    ~RectTransform() override;

    // Null for null and for a plain transform.
    static RectTransform* Of(const Transform* transform) { return transform ? transform->GetRectTransform() : nullptr; }
    // The object's own, added when it has none.
    static RectTransform* Require(SceneObject& object);

    Vector2 AnchorMin() const { return m_AnchorMin; }
    Vector2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchor(Vector2 point) { SetAnchors(point, point); }
    Vector2 Pivot() const { return m_Pivot; }
    void SetPivot(Vector2 pivot);

    // The point between the anchors that the position counts from, in the parent's space.
    Vector2 AnchorPoint() const;
    // From the anchors to the pivot.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // The size less the span of the anchors.
    Vector2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    // From each anchor to its corner.
    Vector2 OffsetMin() const { return AnchoredPosition() - m_SizeDelta * m_Pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + m_SizeDelta; }
    void SetOffsets(Vector2 min, Vector2 max);

    // In local space, where the pivot is the origin.
    const Rect& GetRect() const { return m_Rect; }
    Vector2 Size() const { return m_Rect.Size(); }
    // Makes the rectangle this large, whatever the anchors.
    void SetSize(Vector2 size);
    // The axis-aligned box around the rectangle, in the world or in the local space of `space`.
    Rect WorldRect() const;
    Rect RectIn(const Transform& space) const;

    // `camera` is that of the canvas, null for an overlay.
    Rect ScreenRect(const Camera* camera) const;
    Vector3 ScreenToWorld(Vector2 screenPoint, const Camera* camera) const;
    Vector2 ScreenToLocal(Vector2 screenPoint, const Camera* camera) const;

    RectTransform* ParentRect() const { return Of(GetTransform()->Parent()); }

    // What the canvas needs of an element in every frame; those components enter themselves here.
    struct Parts {
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        RectMask* mask = nullptr;
        Canvas* canvas = nullptr;
        bool controlsLayout = false;
        bool hasRenderers = false;
        std::size_t componentsSearched = 0; // how many there were when that was found out
    };
    Parts& GetParts() { return m_Parts; }
    const Parts& GetParts() const { return m_Parts; }

    void DescribeFields(FieldList& fields) override;
    void OnAdded() override;
    void OnParentChanged(bool worldPositionStays) override;
    void OnChildrenChanged() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Anchors {
        Vector2 min;
        Vector2 max;

        static Anchors FromJson(const Json& value);
    };

    Rect ParentArea() const;
    void Place(Vector2 anchoredPosition);
    void OnResized();

    Vector2 m_AnchorMin{0.5f};
    Vector2 m_AnchorMax{0.5f};
    Vector2 m_Pivot{0.5f};
    Vector2 m_SizeDelta{100};
    Vector2 m_AnchoredPosition{0};
    Vector2 m_AnchorPoint{0}; // in the parent's space
    Rect m_Rect;
    Parts m_Parts;
    Ref<Transform> m_Owner; // set by `OnAdded`

    // Template fields that `OnAdded` turns into the above.
    std::optional<Anchors> m_AnchorField;
    std::optional<Vector2> m_PositionField;
    std::optional<Vector4> m_MarginsField;
};

// A component that belongs to a rectangle, and adds one to an object that has none.
class CanvasBehaviour : public Behaviour {
public:
    RectTransform* GetRectTransform() const { return m_RectTransform; }
    // The nearest canvas on this object or above it, or null.
    Canvas* GetCanvas() const;

    void OnAdded() override;

protected:
    // Null once the object has begun to fall apart.
    Ref<RectTransform> m_RectTransform;
};

} // namespace Engine
