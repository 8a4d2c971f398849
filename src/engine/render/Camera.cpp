/*
 * Maps between world, viewport and screen points, and builds the view that a DrawList draws with.
 * Screen conversions go through viewport points and PixelRect, and both directions take the size
 * of the view from HalfExtent, so they undo each other. The running cameras sit in a list that
 * OnEnable and OnDisable maintain, from which Main and All choose.
 */
#include "engine/render/Camera.h"

#include "engine/backend/Screen.h"
#include "engine/core/RunLocal.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

constexpr std::string_view MainTag = "MainCamera";

RunLocal<std::vector<Ref<Camera>>> s_Running;

} // namespace

Camera* Camera::Main()
{
    for (Camera* camera : *s_Running)
        if (camera && camera->GetSceneObject()->Tag() == MainTag)
            return camera;
    return nullptr;
}

std::vector<Camera*> Camera::All()
{
    std::vector<Camera*> cameras;
    // Inserting at the upper bound keeps cameras of equal depth in the order in which they were
    // enabled.
    for (Camera* camera : *s_Running)
        if (camera)
            cameras.insert(std::ranges::upper_bound(cameras, camera->Depth(), {}, &Camera::Depth), camera);
    return cameras;
}

void Camera::OnEnable()
{
    s_Running->emplace_back(this);
}

void Camera::OnDisable()
{
    std::erase(*s_Running, this);
}

Rect Camera::PixelRect() const
{
    const Vector2 min = glm::round(m_Viewport.Min() * Screen::Size());
    // Rounds the edges and not the size, so viewports that share an edge meet on the same pixel.
    // At least one pixel remains each way, which keeps Aspect and ScreenToWorldPoint from dividing
    // by zero.
    return Rect::FromCorners(min, glm::max(glm::round(m_Viewport.Max() * Screen::Size()), min + 1.f));
}

float Camera::Aspect() const
{
    const Rect pixels = PixelRect();
    return pixels.width / pixels.height;
}

Vector2 Camera::HalfExtent(float distance) const
{
    // With 60 degrees, half the height at distance 10 is 10 * tan(30°), about 5.77. An
    // orthographic view has the same size at every distance.
    const float height = m_IsOrthographic ? m_OrthographicSize : distance * std::tan(m_FieldOfView * Deg2Rad / 2);
    return {height * Aspect(), height};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    // Subtracts as doubles and only then narrows to float, which keeps precision far from the
    // world's origin.
    const Vector3 offset(glm::dvec3(world) - GetTransform()->LocalToWorld().translation);
    const Vector3 local = glm::conjugate(GetTransform()->Rotation()) * offset;
    const Vector2 extent = HalfExtent(local.z);
    // In the plane of a perspective camera the view has no height, so the centre stands in for a
    // division by zero.
    return {extent.y == 0 ? Vector2(0.5f) : Vector2(local) / extent / 2.f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    const Vector3 local{(Vector2(viewport) * 2.f - 1.f) * HalfExtent(viewport.z), viewport.z};
    return Vector3(GetTransform()->LocalToWorld().translation + glm::dvec3(GetTransform()->Rotation() * local));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    const Vector3 viewport = WorldToViewportPoint(world);
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vector2(viewport) * pixels.Size(), viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    const Rect pixels = PixelRect();
    return ViewportToWorldPoint({(Vector2(screen) - pixels.Min()) / pixels.Size(), screen.z});
}

Ray Camera::ScreenPointToRay(Vector2 screen) const
{
    // A perspective ray starts on the near plane, so what lies closer is not hit and distances
    // count from there.
    const Vector3 origin = ScreenToWorldPoint({screen, m_IsOrthographic ? 0 : m_Near});
    if (m_IsOrthographic)
        return {origin, GetTransform()->Forward()};
    return {origin, Normalized(ScreenToWorldPoint({screen, m_Far}) - origin)};
}

View Camera::GetView() const
{
    const Vector2 extent = HalfExtent(1);
    glm::mat4 lens(0);
    lens[0][0] = 1 / extent.x;
    lens[1][1] = 1 / extent.y;
    if (m_IsOrthographic) {
        // The z row stays zero, so every point gets clip depth 0 and none is cut off for its
        // depth.
        lens[3][3] = 1;
    } else {
        // Puts the near plane at -1 and the far plane at 1 once divided by w, which is the
        // distance along the view.
        lens[2][2] = (m_Far + m_Near) / (m_Far - m_Near);
        lens[3][2] = -2 * m_Far * m_Near / (m_Far - m_Near);
        lens[2][3] = 1;
    }
    const Transform& transform = *GetTransform();
    // The matrix only rotates and projects. The position travels separately as doubles, and
    // DrawList::SetTransform subtracts it.
    return {transform.LocalToWorld().translation, lens * glm::mat4_cast(glm::conjugate(transform.Rotation())),
            PixelRect(), transform.Forward()};
}

Camera::LayerSet Camera::LayerSet::FromJson(const Json& names)
{
    // Starts from no layers, not from the default of all, so an empty list sees nothing.
    LayerSet layers{0};
    for (const Json& name : names.AsArray()) {
        const int layer = Layers::FromName(name.AsString());
        if (layer < 0)
            throw DataError("there is no layer \"" + name.AsString() + "\"");
        layers.bits |= 1u << layer;
    }
    return layers;
}

void Camera::DescribeFields(FieldList& fields)
{
    fields("orthographic", m_IsOrthographic)("size", m_OrthographicSize);
    fields("fieldOfView", m_FieldOfView)("near", m_Near)("far", m_Far);
    fields("viewport", m_Viewport)("depth", m_Depth)("clear", m_ClearColor)("layers", m_Layers);
}

} // namespace Engine
