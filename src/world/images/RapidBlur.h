#pragma once

#include "engine/render/post/PostEffect.h"

#include <optional>

namespace Client {

// Blurs its camera's picture at a fraction of its size. All blurs follow the values that were set last.
class RapidBlur : public Engine::PostEffect {
public:
    struct SharedValues {
        int ChangeValue = 0;    // DownSampleNum
        float ChangeValue2 = 0; // BlurSpreadSize
        int ChangeValue3 = 0;   // BlurIterations
    };
    static SharedValues& Shared();

    // Made on first use.
    Engine::Material& GetMaterial();
    // Call it after changing the values below, or the next frame puts the shared ones back.
    void OnValidate();

    void Apply(const Engine::Texture& source, Engine::Texture& destination) override;
    void Start() override;
    void Update() override;
    void OnDisable() override { CurMaterial.reset(); }
    void DescribeFields(Engine::FieldList& fields) override;

    std::string ShaderName = "Add/RapidBlur";
    int DownSampleNum = 2; // how often the picture is halved
    float BlurSpreadSize = 3;
    int BlurIterations = 3;

private:
    std::shared_ptr<Engine::Shader> CurShader;
    std::optional<Engine::Material> CurMaterial;
};

} // namespace Client
