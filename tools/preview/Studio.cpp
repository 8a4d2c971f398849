/*
 * Stages a copy of a template or a sprite before a camera, steps the runtime and captures
 * pictures. Without a given view a template is performed twice: the first run measures the area it
 * covers at each picture's moment, the second takes the pictures with that one area. Both runs
 * share the same steps: set up, dress, start the animation, pass time. The camera, the subject,
 * the carried distance and whether it is on a canvas are kept between these steps and renewed for
 * each run.
 */
#include "preview/Studio.h"

#include "engine/animation/Armature.h"
#include "engine/backend/Screen.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/Scene.h"
#include "preview/Markers.h"

namespace Preview {

using namespace Engine;

namespace {

constexpr Vector2 CanvasSize{1334, 750};
constexpr float LongestStep = 1.f / 30;
// Enough for start callbacks and first bursts.
constexpr float FirstStep = 0.001f;
// World units.
constexpr float Margin = 0.16f;
constexpr Rect LargestView{-40, -15, 80, 30};
// The canvas is as large in the world as the battle camera's view.
constexpr float CanvasHalfHeight = CanvasSize.y / 2 / Sprite::UnitsPerWorldUnit;

// Grows the whole to cover the part. A part with neither width nor height is skipped, so an empty
// measurement does not pull the area towards the world's origin; a line with one extent still
// counts.
void Include(std::optional<Rect>& whole, const Rect& part)
{
    if (part.width > 0 || part.height > 0)
        whole =
            whole ? Rect::FromCorners(glm::min(whole->Min(), part.Min()), glm::max(whole->Max(), part.Max())) : part;
}

Rect Flat(const Bounds& bounds)
{
    return Rect::FromCorners(bounds.Min(), bounds.Max());
}

// Adds the margin, then clamps both corners to the limit, so a far-flung particle or a huge
// renderer cannot make the picture grow without bound.
Rect Padded(const Rect& area, const Rect& limit)
{
    return Rect::FromCorners(glm::clamp(area.Min() - Margin, limit.Min(), limit.Max()),
                             glm::clamp(area.Max() + Margin, limit.Min(), limit.Max()));
}

// Interface parts without a canvas of their own need one to be laid out on. A template that brings
// its canvas is treated as an object in the world.
bool BelongsOnCanvas(const SceneObject& original)
{
    return original.GetComponentInChildren<RectTransform>(true) && !original.GetComponentInChildren<Canvas>();
}

void SetActive(SceneObject& root, const std::vector<std::string>& paths, bool isActive)
{
    for (const std::string& path : paths) {
        if (path == "all") {
            for (Transform* transform : root.GetComponentsInChildren<Transform>(true))
                transform->GetSceneObject()->SetActive(isActive);
        } else if (const Transform* transform = root.GetTransform()->Find(path)) {
            // A path that finds nothing is passed over, so one list can serve several templates.
            transform->GetSceneObject()->SetActive(isActive);
        }
    }
}

} // namespace

std::vector<Picture> Studio::Shoot(const SceneObject& original, const std::string& animation)
{
    const auto* armature = original.GetComponentInChildren<Armature>(true);
    if (!animation.empty() && armature && !armature->HasAnimation(animation))
        return {};

    std::optional<Rect> view = m_Options.view;
    if (!view) {
        // Merges the areas of all moments, so every picture of the strip has the same frame and
        // scale. This run also sets `m_IsOnCanvas`, which the next lines read to choose the limit.
        Perform(original, animation, [&] { Include(view, Measure().value_or(Rect{})); });
        const Vector2 corner = CanvasSize / 2.f / Sprite::UnitsPerWorldUnit;
        view = Padded(view.value_or(Rect{}), m_IsOnCanvas ? Rect::FromCorners(-corner, corner) : LargestView);
    }
    std::vector<Picture> pictures;
    Perform(original, animation, [&] { pictures.push_back(Take(*view)); });
    return pictures;
}

Picture Studio::Shoot(const std::shared_ptr<Sprite>& sprite)
{
    // Must be reset, as an earlier template may have left it set and `Take` would then crop a
    // canvas.
    m_IsOnCanvas = false;
    CreateCamera();
    auto* renderer = SceneObject::Create("sprite")->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    Picture picture = Take(renderer->LocalRect());
    Scene::Clear(false);
    return picture;
}

void Studio::Perform(const SceneObject& original, const std::string& animation, const std::function<void()>& atFrame)
{
    SetUp(original);
    Dress();
    const std::optional<float> length = StartAnimation(animation);
    Pass(FirstStep);
    if (m_Options.frames == 1) {
        Pass(m_Options.seconds.value_or(0));
        atFrame();
    } else {
        // With 2 seconds and 4 frames the interval is 0.5, and pictures fall at 0, 0.5, 1 and 1.5
        // after the first step. The end itself is left out, so a looping animation does not show
        // its first pose twice.
        const float interval = m_Options.seconds.value_or(length.value_or(1)) / static_cast<float>(m_Options.frames);
        for (int frame = 0; frame < m_Options.frames; ++frame) {
            atFrame();
            Pass(interval);
        }
    }
    Scene::Clear(false);
}

void Studio::CreateCamera()
{
    m_Carried = {};
    SceneObject* object = SceneObject::Create("camera");
    object->SetTag("MainCamera");
    m_Camera = object->AddComponent<Camera>();
    m_Camera->SetClearColor(m_Options.background);
    m_Camera->SetOrthographicSize(CanvasHalfHeight);
    // Zoom enlarges the window, not the camera's view: at zoom 2 the canvas is captured at 2668 by
    // 1500. `Take` sets another size for subjects in the world.
    const Vector2 size = m_Options.screenSize.value_or(CanvasSize * m_Options.zoom);
    Screen::SetSize(RoundToInt(size.x), RoundToInt(size.y));
}

void Studio::SetUp(const SceneObject& original)
{
    CreateCamera();
    m_IsOnCanvas = BelongsOnCanvas(original);
    Transform* parent = nullptr;
    if (m_IsOnCanvas) {
        auto* canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(m_Camera);
        Canvas::UpdateAll();
        parent = canvas->GetTransform();
    }
    m_Subject = Instantiate(original, parent);
    m_Subject->SetActive(true);
    if (m_Options.showsBoxes)
        SceneObject::Create("markers")->AddComponent<Markers>()->SetSubject(m_Subject);
}

void Studio::Dress() const
{
    SetActive(*m_Subject, m_Options.shown, true);
    // Hiding comes second and so wins: `--show all --hide glow` leaves everything but that one
    // active.
    SetActive(*m_Subject, m_Options.hidden, false);
    for (Armature* armature : m_Subject->GetComponentsInChildren<Armature>())
        for (const auto& [name, display] : m_Options.displays)
            if (const int slot = armature->GetRig()->FindSlot(name); slot >= 0)
                armature->SetDisplayIndex(slot, display);
}

std::optional<float> Studio::StartAnimation(const std::string& animation) const
{
    auto* armature = m_Subject->GetComponentInChildren<Armature>();
    // No length is returned without an armature or when it refuses the animation; the strip then
    // lasts one second by default.
    if (!armature || !armature->Play(animation))
        return std::nullopt;
    return armature->GetRig()->FindAnimation(animation)->duration;
}

void Studio::Pass(float seconds)
{
    // Splits the time evenly into steps no longer than a thirtieth of a second: 0.05 seconds
    // become two steps of 0.025. Zero seconds give no steps, so the division inside the loop is
    // never reached.
    const int steps = CeilToInt(seconds / LongestStep);
    for (int i = 0; i < steps; ++i) {
        const float step = seconds / static_cast<float>(steps);
        if (m_Subject && !m_IsOnCanvas) {
            Transform& transform = *m_Subject->GetTransform();
            transform.SetPosition(transform.Position() + Vector3(m_Options.velocity * step, 0));
            // Sums up the movement so that `Measure` can take it out again and `Take` can let the
            // camera follow.
            m_Carried += m_Options.velocity * step;
        }
        m_Runtime.Step(step);
    }
}

std::optional<Rect> Studio::Measure() const
{
    std::optional<Rect> area;
    if (!m_Subject)
        return area;
    for (const Renderer* renderer : m_Subject->GetComponentsInChildren<Renderer>())
        Include(area, Flat(renderer->GetBounds()));
    if (m_IsOnCanvas)
        for (const Graphic* graphic : m_Subject->GetComponentsInChildren<Graphic>())
            Include(area, graphic->GetRectTransform()->WorldRect());
    if (m_Options.showsBoxes)
        for (const BoxCollider2D* collider : m_Subject->GetComponentsInChildren<BoxCollider2D>())
            Include(area, Flat(collider->GetBounds()));
    // Undoes the carrying: a subject that covers 1 to 3 after moving by 2 is measured as -1 to 1.
    // Areas from different moments can then be merged.
    if (area)
        area = Rect::FromCorners(area->Min() - m_Carried, area->Max() - m_Carried);
    return area;
}

Picture Studio::Take(const Rect& view) const
{
    if (m_IsOnCanvas) {
        // The canvas follows the camera and the window, so those stay and the picture is cut instead.
        Picture whole = Graphics::Capture();
        if (m_Options.screenSize)
            return whole;
        const auto toPixel = [&](Vector2 point) {
            const Vector2 pixel = glm::round(Vector2(m_Camera->WorldToScreenPoint({point, 0})));
            return glm::ivec2(glm::clamp(pixel, Vector2(0), Screen::Size()));
        };
        const glm::ivec2 min = toPixel(view.Min()), max = toPixel(view.Max());
        // Screen points count from the bottom, the picture's rows from the top. With a height of
        // 750 and points from 100 to 300, the cut starts at row 450 and is 200 high.
        return whole.Cropped(min.x, whole.height - max.y, max.x - min.x, max.y - min.y);
    }

    const float pixelsPerUnit = Sprite::UnitsPerWorldUnit * m_Options.zoom;
    Screen::SetSize(RoundToInt(view.width * pixelsPerUnit), RoundToInt(view.height * pixelsPerUnit));
    // Derived from the rounded window height instead of the view's, so the scale stays exactly
    // `pixelsPerUnit`.
    m_Camera->SetOrthographicSize(Screen::Size().y / 2 / pixelsPerUnit);
    m_Camera->GetTransform()->SetPosition({view.Center() + m_Carried, 0});
    return Graphics::Capture();
}

} // namespace Preview
