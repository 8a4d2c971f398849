#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/render/Renderer.h"

#include <array>
#include <string_view>

namespace Engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

constexpr auto EnumNames(RenderMode)
{
    return std::array<std::string_view, 2>{"Overlay", "Camera"};
}

// The root of an interface. It has its reference size, and is scaled to fit the middle of its camera's viewport, or of
// the window when it is an overlay (whose world units are pixels). Elements draw in hierarchy order.
//
// A canvas inside another only gives its subtree a sorting order of its own.
class Canvas final : public Drawable {
public:
    static constexpr float ReferencePixelsPerUnit = 50;

    ~Canvas() override;

    // The nearest one on that object or above it, or null.
    static Canvas* Above(const Transform* transform);

    RectTransform* GetRectTransform() const { return m_RectTransform; }
    const Canvas& RootCanvas() const;

    // Those of the root canvas. Without a camera it is an overlay, whatever the mode that was set.
    RenderMode GetRenderMode() const;
    Camera* WorldCamera() const;
    // Screen pixels in a canvas unit.
    float ScaleFactor() const;

    void SetRenderMode(RenderMode mode);
    void SetWorldCamera(Camera* camera);
    void SetReferenceSize(Vector2 size);

    bool OverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool overrides) { m_OverrideSorting = overrides; }

    // False for one that is drawn in its place inside another.
    bool IsDrawnByItself() const { return m_OverrideSorting || &RootCanvas() == this; }
    // The running canvases that are drawn by themselves, back to front.
    static std::vector<Canvas*> InDrawingOrder();
    // Fits every canvas to its view and brings all layout up to date. The frame loop calls it before drawing.
    static void UpdateAll();

    // Its topmost ray target at a screen point, or null. With a layer, only targets of that layer count.
    Graphic* Raycast(Vector2 screenPoint, std::optional<int> layer = {}) const;

    bool IsSeenBy(const Camera* camera) const override;
    void Draw(DrawList& list) override;
    void DescribeFields(FieldList& fields) override;
    void OnAdded() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitToView();

    Ref<RectTransform> m_RectTransform;
    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> m_Camera;
    Vector2 m_ReferenceSize{1334, 750};
    float m_ScaleFactor = 1;
    bool m_OverrideSorting = false;
};

} // namespace Engine
