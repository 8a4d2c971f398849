/*
 * Turns targets into screen points and injects pointer events there, running one frame after each
 * event so that the game reacts before the next. An element is probed with raycasts until one of
 * its points answers for it. The last position reported is kept, since moves start from it and a
 * release happens at it.
 */
#include "support/PointerDriver.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/core/Time.h"

#include <stdexcept>

using namespace Engine;

namespace {

// Gives nothing for a null or inactive object, or for one that has no rectangle or no canvas above
// it.
std::optional<Rect> ScreenRectOf(const SceneObject* object)
{
    const RectTransform* rect = object ? object->GetTransform()->GetRectTransform() : nullptr;
    const Canvas* canvas = rect ? Canvas::Above(object->GetTransform()) : nullptr;
    if (!canvas || !object->ActiveInHierarchy())
        return std::nullopt;
    return rect->ScreenRect(canvas->WorldCamera());
}

// A widget that stands on the element is not a part of it.
bool Reaches(const SceneObject& object, Vector2 screenPoint)
{
    const Graphic* hit = EventSystem::Raycast(screenPoint);
    if (!hit || !hit->GetTransform()->IsChildOf(object.GetTransform()))
        return false;
    // A child with a click handler of its own takes the click away from an element that handles
    // clicks too, so such a point does not count. An element without a handler accepts the hit.
    const SceneObject* clicked = EventSystem::FindClickHandler(hit->GetSceneObject());
    return clicked == &object || !object.GetComponent<IPointerClickHandler>();
}

} // namespace

Vector2 PointerDriver::PointOn(const Target& target)
{
    if (const auto point = FindPoint(target))
        return *point;
    const std::string name = target.m_Object ? target.m_Object->GetTransform()->Path() : '"' + target.m_Path + '"';
    const auto area = ScreenRectOf(target.m_Object);
    if (!area)
        throw std::runtime_error(name + " is not shown on a canvas");
    // This raycast serves only the message: it names what lies over the centre.
    const Graphic* hit = EventSystem::Raycast(area->Center());
    throw std::runtime_error(name + " cannot be hit; at its centre is " +
                             (hit ? hit->GetTransform()->Path() : "no ray target"));
}

void PointerDriver::Hold(const Target& target, double seconds)
{
    Press(target);
    Wait(seconds);
    Release();
}

void PointerDriver::Drag(const Target& from, const Target& to, double holdSeconds)
{
    Press(from);
    Wait(holdSeconds);
    MoveTo(to);
    Release();
}

void PointerDriver::Wheel(const Target& over, float notches)
{
    // The pointer goes there first, in a single frame, so that the wheel turns over the target.
    MoveTo(over, 1);
    Input::InjectWheel({0, notches});
    m_Step();
}

void PointerDriver::Press(const Target& target)
{
    Report(PointerInput::Kind::Down, PointOn(target));
}

void PointerDriver::Wait(double seconds)
{
    // The small slack keeps rounding from adding a frame: ten steps of 0.1 can add up to just
    // under 1.0. Zero seconds run no frame at all.
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end - 1e-6;)
        m_Step();
}

void PointerDriver::MoveTo(const Target& target, int frames)
{
    const Vector2 start = m_Position;
    // The end is found once, before the first step, so an element that moves meanwhile is not
    // followed.
    const Vector2 end = PointOn(target);
    // Counting from 1 skips the start, where the pointer already is, and lands the last step on
    // the end: six frames go 1/6, 2/6 and so on to 6/6.
    for (int frame = 1; frame <= frames; ++frame)
        Report(PointerInput::Kind::Move, Lerp(start, end, static_cast<float>(frame) / static_cast<float>(frames)));
}

void PointerDriver::Release()
{
    Report(PointerInput::Kind::Up, m_Position);
}

std::optional<Vector2> PointerDriver::FindPoint(const Target& target)
{
    // A plain screen point is taken as it is, without a raycast.
    if (target.m_Point)
        return target.m_Point;
    // Shares of the width and height, tried from the middle outwards, with the last two close to
    // the edges. The centre comes first, then (0.35, 0.5), up to 49 points in all, so an element
    // that is mostly covered can still be hit.
    constexpr float Shares[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.03f, 0.97f};
    if (const auto area = ScreenRectOf(target.m_Object))
        for (const float y : Shares)
            for (const float x : Shares)
                if (const Vector2 point = area->Min() + area->Size() * Vector2(x, y); Reaches(*target.m_Object, point))
                    return point;
    return std::nullopt;
}

void PointerDriver::Report(PointerInput::Kind kind, Vector2 position)
{
    m_Position = position;
    Input::Inject(PointerInput{kind, position, m_Pointer});
    m_Step();
}
