/*
 * Wraps the OpenGL ES calls for textures, shader programs, drawing state and the one mesh. Start
 * comes first, with the context current: it reads the device's limits and binds the vertex layout
 * and buffers that UploadMesh fills and DrawTriangles reads. Surfaces and programs note the number
 * of their context and delete their GL objects only while it is the current one. Bindings,
 * blending and the program in use are GL's own state, so a draw works with whatever was selected
 * last.
 */
#include "engine/backend/Gpu.h"

#include "engine/core/text/Json.h"

#include <GLES3/gl3.h>

#include <bit>

namespace Engine::Gpu {

namespace {

// Deeper levels would blend neighbours in an atlas.
constexpr int SmallestMipLevel = 1;

// Contexts are numbered through the process, so that an object can tell whether its own is still there.
int s_ContextCount = 0;
// 0 while there is no context. Numbers start at 1, so an object from an ended context does not
// match.
int s_Context = 0;
Info s_Info;

std::string GetString(GLenum name)
{
    // Null on an error, and a std::string cannot be made from that.
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

const void* BufferOffset(std::size_t bytes)
{
    // With a buffer bound, GL takes its pointer argument as a count of bytes into that buffer.
    return reinterpret_cast<const void*>(bytes);
}

void AddAttribute(GLuint index, GLint count, GLenum type, bool isNormalized, std::size_t offset)
{
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, isNormalized, sizeof(Vertex), BufferOffset(offset));
}

// Returns the compiler's complaints, if it failed.
std::string Attach(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    // Stays all zeros when the shader compiles, which makes the returned string empty.
    std::array<char, 2048> log{};
    if (!isCompiled)
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // The program still holds the shader, so this only marks it, and it goes when the program
    // does.
    glDeleteShader(shader);
    return log.data();
}

void SetWrap(GLint mode)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

glm::ivec4 WholePixels(const Rect& area)
{
    // Rounds the edges and not the size, so that areas sharing an edge meet without a gap. An x of
    // 0.4 and a width of 1.2 give edges 0 and 2, so a width of 2. GL refuses negative sizes, hence
    // the 0 below.
    const glm::ivec2 min{RoundToInt(area.x), RoundToInt(area.y)};
    const glm::ivec2 max{RoundToInt(area.Max().x), RoundToInt(area.Max().y)};
    return {min, glm::max(max - min, 0)};
}

} // namespace

void Start()
{
    s_Context = ++s_ContextCount;
    s_Info = {.name = GetString(GL_RENDERER), .vendor = GetString(GL_VENDOR), .version = GetString(GL_VERSION)};
    glGetIntegerv(GL_MAX_DRAW_BUFFERS, &s_Info.maxRenderTargets);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &s_Info.maxSurfaceSize);
    s_Info.isSoftware = s_Info.name.starts_with("llvmpipe") || s_Info.name.starts_with("softpipe");

    // One mesh serves every draw, so it stays bound, and goes with the context.
    GLuint layout = 0;
    std::array<GLuint, 2> buffers{};
    glGenVertexArrays(1, &layout);
    // Comes before the buffers and attributes, because the layout records the index buffer and
    // each attribute's source as they are bound.
    glBindVertexArray(layout);
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    AddAttribute(0, 3, GL_FLOAT, false, offsetof(Vertex, position));
    AddAttribute(1, 2, GL_FLOAT, false, offsetof(Vertex, uv));
    // Normalized, so a byte of 255 reaches the shader as 1.0.
    AddAttribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    // Two shorts from here take in `coverage` as well. They are not normalized: slot 3 arrives as
    // 3.0.
    AddAttribute(3, 2, GL_UNSIGNED_SHORT, false, offsetof(Vertex, textureSlot));

    // For premultiplied colours: the source counts in full, and its alpha only dims what is
    // behind. Alpha 1 replaces that, and alpha 0 adds to it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    // Rows are packed. At GL's default of 4, a coverage row of 3 pixels would be read as 4 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void Stop()
{
    s_Context = 0;
    s_Info = {};
}

const Info& GetInfo()
{
    return s_Info;
}

Surface::Surface(int width, int height, Format format)
    : m_Width(width), m_Height(height), m_Format(format), m_Context(s_Context)
{
    glGenTextures(1, &m_Texture);
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    if (format == Format::RgbaWithMipmaps) {
        // Adding the levels later would make the driver move the whole picture.
        const int levels = std::bit_width(static_cast<unsigned>(std::max(width, height)));
        // bit_width gives the length of a full chain, 9 for a side of 256. The cap makes it 2, and
        // a surface of 1 by 1 gets 1.
        glTexStorage2D(GL_TEXTURE_2D, std::min(levels, SmallestMipLevel + 1), GL_RGBA8, width, height);
    } else if (format == Format::Rgba) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        // The texture stores red alone. Reading it for the other channels too makes each byte
        // premultiplied white.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    // GL's default filter expects mipmaps, and without them the texture would count as incomplete.
    // This filter and the clamping match the initial m_UsesMipmaps and m_Repeats, which Bind
    // compares against.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    SetWrap(GL_CLAMP_TO_EDGE);
}

Surface::~Surface()
{
    // The objects went with their context, and their numbers may now belong to others.
    if (m_Context != s_Context)
        return;
    // GL ignores a 0, which is what a surface that was never a target has here.
    glDeleteFramebuffers(1, &m_Framebuffer);
    glDeleteTextures(1, &m_Texture);
}

void Surface::Upload(int x, int y, int width, int height, const void* pixels)
{
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    const GLenum layout = m_Format == Format::Coverage ? GL_RED : GL_RGBA;
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, layout, GL_UNSIGNED_BYTE, pixels);
    // The smaller level no longer fits the picture, so Bind uses the plain filter until
    // BuildMipmaps runs again.
    m_HasMipmaps = false;
}

void Surface::BuildMipmaps()
{
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, SmallestMipLevel);
    glGenerateMipmap(GL_TEXTURE_2D);
    m_HasMipmaps = true;
}

void Surface::Bind(bool repeats, bool usesMipmaps)
{
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    // GL keeps these settings with the texture, so they are sent only when they change.
    if (std::exchange(m_Repeats, repeats) != repeats)
        SetWrap(repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    usesMipmaps &= m_HasMipmaps;
    if (std::exchange(m_UsesMipmaps, usesMipmaps) != usesMipmaps)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, usesMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void Surface::BindAsTarget()
{
    // The framebuffer is made at the first use as a target and keeps its attachment, so later
    // calls only bind it.
    const bool isNew = m_Framebuffer == 0;
    if (isNew)
        glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    if (isNew)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture, 0);
}

std::vector<Color32> Surface::ReadPixels()
{
    // The surface stays bound as the target afterwards.
    BindAsTarget();
    std::vector<Color32> pixels(static_cast<std::size_t>(m_Width) * m_Height);
    glReadPixels(0, 0, m_Width, m_Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

Program::Program(const std::string& vertexSource, const std::string& fragmentSource)
    : m_Context(s_Context), m_Id(glCreateProgram())
{
    std::string complaints = Attach(m_Id, GL_VERTEX_SHADER, vertexSource);
    complaints += Attach(m_Id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(m_Id);
    GLint isLinked = 0;
    glGetProgramiv(m_Id, GL_LINK_STATUS, &isLinked);
    if (isLinked)
        return;
    std::array<char, 2048> log{};
    glGetProgramInfoLog(m_Id, log.size(), nullptr, log.data());
    // A constructor that throws gets no destructor call, so the program is deleted here.
    glDeleteProgram(m_Id);
    // Without a compile error the failure lies in the linking, so the link log is the message.
    throw DataError(complaints.empty() ? log.data() : complaints);
}

Program::~Program()
{
    if (m_Context == s_Context)
        glDeleteProgram(m_Id);
}

void Program::Use() const
{
    glUseProgram(m_Id);
}

int Program::Locate(const std::string& name)
{
    const auto [entry, isNew] = m_Locations.try_emplace(name);
    // A missing uniform gives -1, which glUniform calls ignore. It is kept like any other, so the
    // lookup happens once for each name.
    if (isNew)
        entry->second = glGetUniformLocation(m_Id, name.c_str());
    return entry->second;
}

void Program::Set(const std::string& name, int value)
{
    glUniform1i(Locate(name), value);
}

void Program::Set(const std::string& name, float value)
{
    glUniform1f(Locate(name), value);
}

void Program::Set(const std::string& name, Vector2 value)
{
    glUniform2f(Locate(name), value.x, value.y);
}

void Program::Set(const std::string& name, Vector4 value)
{
    glUniform4f(Locate(name), value.x, value.y, value.z, value.w);
}

void Program::Set(const std::string& name, const glm::mat4& value)
{
    glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0][0]);
}

void SelectUnit(int unit)
{
    glActiveTexture(GL_TEXTURE0 + unit);
}

void BindWindowAsTarget()
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SetViewport(const Rect& pixels)
{
    const glm::ivec4 box = WholePixels(pixels);
    glViewport(box.x, box.y, box.z, box.w);
}

void SetScissor(const std::optional<Rect>& pixels)
{
    if (!pixels) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const glm::ivec4 box = WholePixels(*pixels);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.z, box.w);
}

void SetBlending(bool isOn)
{
    (isOn ? glEnable : glDisable)(GL_BLEND);
}

void Clear(Color color)
{
    // Clearing does not blend or premultiply: (1, 0.5, 0) at alpha 0.5 is written as (0.5, 0.25,
    // 0, 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void UploadMesh(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices)
{
    // Replaces the whole content, so earlier index ranges no longer apply. The driver can give new
    // memory while earlier draws still read the old.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
}

void DrawTriangles(std::size_t firstIndex, std::size_t indexCount)
{
    // GL wants the start in bytes: index 6 is byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
}

} // namespace Engine::Gpu
