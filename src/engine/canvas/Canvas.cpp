/*
 * Keeps a list of the running canvases and fits each root canvas to its view. A canvas joins the
 * list when it is enabled and leaves it when it is disabled. UpdateAll refits them all before it
 * flushes the layout, so that layout works with the new sizes. A nested canvas takes its camera,
 * mode and scale from its root.
 */
#include "engine/canvas/Canvas.h"

#include "engine/backend/Screen.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace Engine {

namespace {

RunLocal<std::vector<Canvas*>> s_Running;

} // namespace

Canvas::~Canvas()
{
    // Otherwise Above would go on handing out a destroyed canvas.
    if (m_RectTransform)
        m_RectTransform->GetParts().canvas = nullptr;
}

Canvas* Canvas::Above(const Transform* transform)
{
    for (; transform; transform = transform->Parent())
        if (const RectTransform* rect = RectTransform::Of(transform); rect && rect->GetParts().canvas)
            return rect->GetParts().canvas;
    return nullptr;
}

const Canvas& Canvas::RootCanvas() const
{
    const Canvas* outer = Above(GetTransform()->Parent());
    return outer ? outer->RootCanvas() : *this;
}

RenderMode Canvas::GetRenderMode() const
{
    return WorldCamera() ? RenderMode::ScreenSpaceCamera : RenderMode::ScreenSpaceOverlay;
}

Camera* Canvas::WorldCamera() const
{
    const Canvas& root = RootCanvas();
    return root.m_RenderMode == RenderMode::ScreenSpaceCamera ? root.m_Camera.Get() : nullptr;
}

float Canvas::ScaleFactor() const
{
    return RootCanvas().m_ScaleFactor;
}

void Canvas::SetRenderMode(RenderMode mode)
{
    m_RenderMode = mode;
    FitToView();
}

void Canvas::SetWorldCamera(Camera* camera)
{
    m_Camera = camera;
    FitToView();
}

void Canvas::SetReferenceSize(Vector2 size)
{
    m_ReferenceSize = size;
    FitToView();
}

std::vector<Canvas*> Canvas::InDrawingOrder()
{
    // Compared from left to right: canvases with a camera come first, as false sorts before true,
    // then the lower camera depth, then the lower sorting order. Overlays therefore end up in
    // front.
    const auto place = [](const Canvas* canvas) {
        const Camera* camera = canvas->WorldCamera();
        return std::tuple(!camera, camera ? camera->Depth() : 0, canvas->SortingOrder());
    };
    std::vector<Canvas*> canvases;
    // The upper bound puts a canvas behind its equals in the list, so ties keep the order in which
    // they were enabled.
    for (Canvas* canvas : *s_Running)
        if (canvas->IsDrawnByItself())
            canvases.insert(std::ranges::upper_bound(canvases, place(canvas), {}, place), canvas);
    return canvases;
}

void Canvas::UpdateAll()
{
    for (Canvas* canvas : *s_Running)
        canvas->FitToView();
    Layout::Flush();
}

bool Canvas::IsSeenBy(const Camera* camera) const
{
    return IsDrawnByItself() && camera == WorldCamera();
}

void Canvas::DescribeFields(FieldList& fields)
{
    fields("renderMode", m_RenderMode)("camera", m_Camera)("referenceSize", m_ReferenceSize);
    fields("sortingOrder", m_SortingOrder)("overrideSorting", m_OverrideSorting);
}

void Canvas::OnAdded()
{
    m_RectTransform = RectTransform::Require(*GetSceneObject());
    m_RectTransform->GetParts().canvas = this;
}

void Canvas::OnEnable()
{
    Drawable::OnEnable();
    s_Running->push_back(this);
    FitToView();
}

void Canvas::OnDisable()
{
    Drawable::OnDisable();
    std::erase(*s_Running, this);
}

void Canvas::FitToView()
{
    if (&RootCanvas() != this)
        return;
    const Camera* camera = WorldCamera();
    const Vector2 pixels = glm::max(camera ? camera->PixelRect().Size() : Screen::Size(), Vector2(1));
    // The smaller ratio lets the whole reference area fit. For 1334 x 750 in a view of 2668 x 1125
    // the ratios are 2 and 1.5, so the scale is 1.5.
    m_ScaleFactor = std::min(pixels.x / m_ReferenceSize.x, pixels.y / m_ReferenceSize.y);
    m_RectTransform->SetSize(m_ReferenceSize);

    Transform& transform = *GetTransform();
    // The orthographic size is half the height of the view: with size 5 and 1000 pixels, a pixel
    // is 0.01 world units.
    const float worldUnitsPerPixel = camera ? 2 * camera->OrthographicSize() / pixels.y : 1;
    const Vector2 centre = camera ? Vector2(camera->GetTransform()->Position()) : pixels / 2.f;
    transform.SetLocalScale(Vector3(m_ScaleFactor * worldUnitsPerPixel));
    transform.SetPosition({centre, transform.Position().z});
}

} // namespace Engine
