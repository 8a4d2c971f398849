#pragma once

#include "engine/Runtime.h"
#include "engine/render/assets/Picture.h"
#include "engine/scene/SceneObject.h"
#include "preview/Options.h"

namespace Engine {
class Camera;
class Sprite;
} // namespace Engine

namespace Preview {

// Sets one thing at a time before a camera and takes pictures of it. It leaves the scene empty.
class Studio {
public:
    Studio(Engine::Runtime& runtime, const Options& options) : m_Runtime(runtime), m_Options(options) {}

    // Empty when `animation` is named and the template's rig lacks it.
    std::vector<Engine::Picture> Shoot(const Engine::SceneObject& original, const std::string& animation);
    Engine::Picture Shoot(const std::shared_ptr<Engine::Sprite>& sprite);

private:
    // Runs a fresh copy through the strip's time, calling `atFrame` at each picture's moment.
    void Perform(const Engine::SceneObject& original, const std::string& animation,
                 const std::function<void()>& atFrame);
    void SetUp(const Engine::SceneObject& original);
    void Dress() const;
    // Returns its length in seconds.
    std::optional<float> StartAnimation(const std::string& animation) const;
    void Pass(float seconds);
    // Around all that the subject draws now, from the place that it has been carried to.
    std::optional<Engine::Rect> Measure() const;
    Engine::Picture Take(const Engine::Rect& view) const;
    void CreateCamera();

    Engine::Runtime& m_Runtime;
    const Options& m_Options;
    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<Engine::SceneObject> m_Subject;
    bool m_IsOnCanvas = false;
    Vector2 m_Carried{0};
};

} // namespace Preview
