/*
 * Loads fragment shader sources and turns JSON descriptions into materials. Loading a shader only
 * stores its text; a pass is compiled when `GetProgram` is first called for it, and the outcome is
 * kept per pass number. A material resolves its shader by name among the built-in ones, then reads
 * the other members of its description as uniforms, whose types follow from the form of each JSON
 * value.
 */
#include "engine/render/assets/Material.h"

#include "engine/backend/Gpu.h"
#include "engine/core/Logger.h"
#include "engine/render/assets/Texture.h"
#include "engine/render/pipeline/ShaderSources.h"
#include "engine/scene/Fields.h"
#include "engine/services/bundles/Bundle.h"

namespace Engine {

namespace {

template <class T>
T Read(const Json& value)
{
    T result{};
    LoadField(result, value);
    return result;
}

Material::Value ReadUniform(const Json& value)
{
    if (value.IsNumber())
        return value.AsFloat();
    if (value.IsArray())
        return Read<Vector4>(value);
    // A string that starts with '#' is a colour and is stored as four floats; one without it names
    // a texture.
    if (!value.AsString().starts_with('#'))
        return Read<std::shared_ptr<Texture>>(value);
    const auto color = Read<Color>(value);
    return Vector4(color.r, color.g, color.b, color.a);
}

std::shared_ptr<Shader> RequireShader(const std::string& name)
{
    auto shader = Shader::Find(name);
    if (!shader)
        throw DataError("there is no shader \"" + name + "\"");
    return shader;
}

} // namespace

std::shared_ptr<Shader> Shader::Load(AssetSource source)
{
    return std::make_shared<Shader>(std::move(source.name), std::move(source.bytes));
}

std::shared_ptr<Shader> Shader::Find(std::string_view name)
{
    return Bundle::Builtin().Load<Shader>(name);
}

Shader::Shader(std::string name, std::string source) : m_Source(std::move(source))
{
    SetName(std::move(name));
}

Shader::~Shader() = default;

Gpu::Program* Shader::GetProgram(int pass) const
{
    // A pass that fails to compile keeps its null entry, so later calls return null at once,
    // without compiling or logging again.
    const auto [entry, isNew] = m_Passes.try_emplace(pass);
    if (isNew) {
        try {
            entry->second =
                std::make_unique<Gpu::Program>(ShaderSources::Vertex(), ShaderSources::Fragment(m_Source, pass));
        } catch (const DataError& error) {
            Logger::Error("shader " + Name() + ", pass " + std::to_string(pass) + ": " + error.what());
        }
    }
    return entry->second.get();
}

Material Material::FromJson(const Json& description)
{
    if (description.IsString())
        return Material(RequireShader(description.AsString()));
    // An unknown shader name throws here, before a uniform is read.
    Material material(RequireShader(description.At("shader").AsString()));
    for (const auto& [name, value] : description.AsObject())
        if (name != "shader")
            material.m_Values[name] = AtPlace(name, [&] { return ReadUniform(value); });
    return material;
}

} // namespace Engine
