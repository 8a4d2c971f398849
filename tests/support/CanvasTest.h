#pragma once

#include "engine/canvas/Canvas.h"
#include "support/EngineTest.h"
#include "support/PointerDriver.h"

// An empty interface like the game's: "Canvas", 1334 x 750 at a scale of 0.01 on its own camera, and an event system.
class CanvasTest : public EngineTest {
protected:
    void SetUp() override;

    // Copies a template, given as JSON, onto the canvas or under `parent`, and runs a frame.
    Engine::SceneObject* Add(std::string_view json, const char* parent = "Canvas");

    // The component at a path below the canvas, active or not. Throws when there is none.
    template <class T>
    T& At(std::string_view path) const
    {
        return *Engine::Ref(Engine::Ref(m_Canvas->GetTransform()->Find(path))->GetComponent<T>());
    }

    // In canvas units from the centre.
    Engine::Rect BoxOf(std::string_view path) const;

    Engine::Ref<Engine::Canvas> m_Canvas;
    PointerDriver m_Hand{[this] { Step(); }};
};

testing::AssertionResult IsNear(const Engine::Rect& actual, const Engine::Rect& expected);
