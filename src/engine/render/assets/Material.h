#pragma once

#include "engine/core/math/Math.h"
#include "engine/core/text/Json.h"
#include "engine/services/bundles/Asset.h"

#include <map>
#include <variant>

namespace Engine {

class Texture;

namespace Gpu {
class Program;
}

// The colouring of pixels, in one or more passes. The format is in docs/content.md.
class Shader : public Asset {
public:
    static constexpr std::string_view Extension = ".shader";
    static std::shared_ptr<Shader> Load(AssetSource source);
    // The built-in shader of that name ("Add/RapidBlur"), or null.
    static std::shared_ptr<Shader> Find(std::string_view name);

    Shader(std::string name, std::string source);
    ~Shader() override;

    // For the renderer. Null, after one logged error, when the pass does not compile.
    Gpu::Program* GetProgram(int pass) const;

private:
    std::string m_Source;
    mutable std::map<int, std::unique_ptr<Gpu::Program>> m_Passes;
};

// A shader with values for its uniforms. Without a shader it draws the texture times the vertex colour, as
// everything without a material does. A component keeps its own, in a `std::optional<Material>`.
class Material {
public:
    using Value = std::variant<float, Vector4, std::shared_ptr<Texture>>;

    Material() = default;
    explicit Material(std::shared_ptr<Shader> shader) : m_Shader(std::move(shader)) {}
    // A shader's name, or an object with "shader" and uniforms: numbers, lists of four, colours, "bundle/texture".
    static Material FromJson(const Json& description);

    const std::shared_ptr<Shader>& GetShader() const { return m_Shader; }
    void SetShader(std::shared_ptr<Shader> shader) { m_Shader = std::move(shader); }

    void SetFloat(const std::string& name, float value) { m_Values[name] = value; }
    void SetVector(const std::string& name, Vector4 value) { m_Values[name] = value; }
    void SetTexture(const std::string& name, std::shared_ptr<Texture> value) { m_Values[name] = std::move(value); }
    const std::map<std::string, Value>& Values() const { return m_Values; }

    // Added to the texture coordinates.
    Vector2 MainTextureOffset() const { return m_MainTextureOffset; }
    void SetMainTextureOffset(Vector2 offset) { m_MainTextureOffset = offset; }

private:
    std::shared_ptr<Shader> m_Shader;
    std::map<std::string, Value> m_Values;
    Vector2 m_MainTextureOffset{0};
};

} // namespace Engine
