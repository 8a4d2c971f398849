/*
 * Gives drawing tests a small offscreen screen, an orthographic camera and helpers that put
 * objects into the scene and check single pixels. A test adds renderers, captures a picture and
 * asks Shows about places in it. World x lands on column 50 + 50x and world y on row 50 - 50y, so
 * a square at y 0.5 is centred on row 25.
 */
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

// A screen of 100 x 100 pixels that shows the world from -1 to 1, so that a canvas unit is a pixel.
class DrawingTest : public EngineTest {
protected:
    static constexpr Engine::Color32 Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255}, Black{0, 0, 0}, White{};

    // GoogleTest constructs the fixture before it calls SetUp, so the display and its size are
    // settled by the time EngineTest::SetUp runs.
    DrawingTest()
    {
        m_Settings.display = Engine::Display::Offscreen;
        m_Settings.width = m_Settings.height = 100;
    }

    void SetUp() override
    {
        EngineTest::SetUp();
        m_Camera = Add<Engine::Camera>();
        m_Camera->SetOrthographicSize(1);
    }

    template <class T>
    static T* Add(Vector3 position = {})
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("object");
        object->GetTransform()->SetPosition(position);
        return object->AddComponent<T>();
    }

    static Engine::SpriteRenderer* AddSquare(Engine::Color32 color, Vector3 position = {}, int side = 20)
    {
        auto* renderer = Add<Engine::SpriteRenderer>(position);
        const auto texture = Engine::Texture::FromPicture(Engine::Picture::Filled(side, side, color));
        renderer->SetSprite(Engine::Sprite::FromTexture(texture));
        return renderer;
    }

    // Whether the pixel, counted from the upper left, has that colour but for rounding.
    static testing::AssertionResult Shows(const Engine::Picture& picture, int x, int y, Engine::Color32 color)
    {
        const Engine::Color32 seen = picture.At(x, y);
        // Alpha is left out of the comparison.
        if (std::max({std::abs(seen.r - color.r), std::abs(seen.g - color.g), std::abs(seen.b - color.b)}) <= 2)
            return testing::AssertionSuccess();
        // The plus promotes a channel to int, so that it prints as a number and not as a
        // character.
        return testing::AssertionFailure() << "it is " << +seen.r << ", " << +seen.g << ", " << +seen.b;
    }

    Engine::Ref<Engine::Camera> m_Camera;
};
