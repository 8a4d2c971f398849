#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

// The few things that the renderer asks of OpenGL ES. Everything here needs an open window, colours are
// premultiplied, and rows run from the bottom up.
namespace Engine::Gpu {

// Shaders read these as attributes 0 to 2, and the last two together as attribute 3.
struct Vertex {
    Vector3 position;
    Vector2 uv;
    Color32 color; // the vertex shader premultiplies it
    std::uint16_t textureSlot;
    std::uint16_t coverage; // 1 hides what is behind, 0 adds to it
};

// The window calls these around the life of its context. Objects that outlive it hold nothing any more.
void Start();
void Stop();

struct Info {
    std::string name;
    std::string vendor;
    std::string version;
    int maxRenderTargets = 0;
    int maxSurfaceSize = 0;
    bool isSoftware = false;
};

const Info& GetInfo();

// Pixels on the device, to draw with or into.
class Surface {
public:
    enum class Format {
        Rgba,
        RgbaWithMipmaps,
        Coverage, // one byte a pixel, read as white of that opacity
    };

    // Its content is undefined at first.
    Surface(int width, int height, Format format = Format::Rgba);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    void Upload(int x, int y, int width, int height, const void* pixels);
    // Makes smaller copies, so that the picture does not sparkle when it is drawn small. An upload ends their use.
    void BuildMipmaps();

    // To the selected unit, as also happens when it is made or changed.
    void Bind(bool repeats, bool usesMipmaps);
    void BindAsTarget();
    std::vector<Color32> ReadPixels();

private:
    int m_Width;
    int m_Height;
    Format m_Format;
    int m_Context;
    unsigned m_Texture = 0;
    unsigned m_Framebuffer = 0;
    bool m_Repeats = false;
    bool m_HasMipmaps = false;
    bool m_UsesMipmaps = false;
};

class Program {
public:
    // Throws a DataError with the compiler's message.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const;
    // Of the program in use. A uniform that it lacks is ignored.
    void Set(const std::string& name, int value);
    void Set(const std::string& name, float value);
    void Set(const std::string& name, Vector2 value);
    void Set(const std::string& name, Vector4 value);
    void Set(const std::string& name, const glm::mat4& value);

private:
    int Locate(const std::string& name);

    int m_Context;
    unsigned m_Id = 0;
    std::unordered_map<std::string, int> m_Locations;
};

void SelectUnit(int unit);
void BindWindowAsTarget();
void SetViewport(const Rect& pixels);
// Limits drawing and clearing.
void SetScissor(const std::optional<Rect>& pixels);
// Off, a triangle replaces what is under it.
void SetBlending(bool isOn);
void Clear(Color color);

void UploadMesh(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
void DrawTriangles(std::size_t firstIndex, std::size_t indexCount);

} // namespace Engine::Gpu
