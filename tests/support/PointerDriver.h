#pragma once

#include "engine/backend/Input.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <optional>
#include <string_view>

// A hand on the mouse or the screen. It reaches an element only as a player could, by hitting it where it can be seen,
// and throws, saying what is in the way, when it cannot. Every action runs the frames that it takes.
//
//     PointerDriver m_Hand{[this] { Step(); }};
//     m_Hand.Click("Canvas/mainsheet/setting/rank");
class PointerDriver {
public:
    // An element, a path as `SceneObject::Find` takes it, or a screen point.
    class Target {
    public:
        Target(const Engine::SceneObject* object) : m_Object(object) {}
        Target(const Engine::Component* component) : m_Object(component ? component->GetSceneObject() : nullptr) {}
        Target(const char* path) : m_Object(Engine::SceneObject::Find(path)), m_Path(path) {}
        Target(const std::string& path) : Target(path.c_str()) {}
        Target(Vector2 screenPoint) : m_Point(screenPoint) {}

    private:
        friend class PointerDriver;

        const Engine::SceneObject* m_Object = nullptr;
        std::string m_Path;
        std::optional<Vector2> m_Point;
    };

    // `step` runs one frame. `pointer` is the mouse or the number of a finger.
    explicit PointerDriver(std::function<void()> step, int pointer = Engine::PointerInput::Mouse)
        : m_Step(std::move(step)), m_Pointer(pointer)
    {}

    // A screen point, as near its centre as can be, where the pointer hits the element or a part of it.
    static Vector2 PointOn(const Target& target);
    static bool CanHit(const Target& target) { return FindPoint(target).has_value(); }

    void Click(const Target& target) { Hold(target, 0); }
    // Seconds are those of the real clock.
    void Hold(const Target& target, double seconds);
    // Presses, waits, moves over, and releases.
    void Drag(const Target& from, const Target& to, double holdSeconds = 0);
    void Wheel(const Target& over, float notches);

    // The steps that those are made of.
    void Press(const Target& target);
    void Wait(double seconds);
    void MoveTo(const Target& target, int frames = 6);
    void MoveBy(Vector2 pixels, int frames = 6) { MoveTo(m_Position + pixels, frames); }
    void Release();

private:
    static std::optional<Vector2> FindPoint(const Target& target);
    void Report(Engine::PointerInput::Kind kind, Vector2 position);

    std::function<void()> m_Step;
    int m_Pointer;
    Vector2 m_Position{0};
};
