#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Geometry.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

class Json;
struct View;

// Looks along its z axis and draws into a rectangle of the screen. An orthographic camera sees every depth, also
// what lies behind it. Screen points are pixels from the lower left, with the distance from the camera as z.
class Camera : public Behaviour {
public:
    // The first running camera on an object tagged "MainCamera", or null.
    static Camera* Main();
    // The running cameras in drawing order: by depth, lowest first.
    static std::vector<Camera*> All();

    bool IsOrthographic() const { return m_IsOrthographic; }
    void SetOrthographic(bool isOrthographic) { m_IsOrthographic = isOrthographic; }
    // Half the height of the view, in world units.
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    // Degrees from the bottom of the view to its top.
    float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }

    // In shares of the screen. What no camera covers is black.
    const Rect& Viewport() const { return m_Viewport; }
    void SetViewport(const Rect& viewport) { m_Viewport = viewport; }
    // The viewport in whole pixels, and its width over its height.
    Rect PixelRect() const;
    float Aspect() const;

    float Depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }

    // A bit for each layer.
    std::uint32_t LayerMask() const { return m_Layers.bits; }
    void SetLayerMask(std::uint32_t mask) { m_Layers.bits = mask; }
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (m_Layers.bits >> layer & 1); }

    // Without one it draws over what the cameras before it drew.
    const std::optional<Color>& ClearColor() const { return m_ClearColor; }
    void SetClearColor(std::optional<Color> color) { m_ClearColor = color; }

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // Viewport points run from (0, 0) to (1, 1) over the camera's rectangle.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const;

    View GetView() const;

    void OnEnable() override;
    void OnDisable() override;
    // "orthographic", "size", "fieldOfView", "near", "far", "viewport", "depth", "clear" (a colour or null) and
    // "layers" (a list of names).
    void DescribeFields(FieldList& fields) override;

private:
    struct LayerSet {
        std::uint32_t bits = ~0u;

        static LayerSet FromJson(const Json& names);
    };

    // Half the width and height of the view at that distance.
    Vector2 HalfExtent(float distance) const;

    bool m_IsOrthographic = true;
    float m_OrthographicSize = 5;
    float m_FieldOfView = 60;
    float m_Near = 0.3f;
    float m_Far = 1000;
    Rect m_Viewport{0, 0, 1, 1};
    float m_Depth = 0;
    LayerSet m_Layers;
    std::optional<Color> m_ClearColor = Color::Black;
};

} // namespace Engine
