#pragma once

#include "engine/canvas/RectTransform.h"

namespace Client {

// Shrinks the particle systems below it on a screen that is narrower than the one they were made for.
class UIParticleScale : public Engine::Behaviour {
public:
    static constexpr float designWidth = 1334;
    static constexpr float designHeight = 750;

    // In the editor, gives the renderers below `go` the built-in shaders of the same names as their own.
    static void ReplaceShader(Engine::SceneObject& go);
    void AdjustWindow();

    void Awake() override;
    void Start() override;
    void DescribeFields(Engine::FieldList& fields) override;

private:
    struct ScaleData {
        Engine::Ref<Engine::Transform> transform;
        Vector3 beginScale{1};
    };

    std::vector<ScaleData> scaleDatas;
    Engine::Ref<Engine::RectTransform> m_AnchorPoint; // stands in for the screen when it is set
};

} // namespace Client
