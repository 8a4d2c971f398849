/*
 * Draws whole frames, to the window or into a picture. PresentFrame and Capture both go through
 * PaintFrame, which paints the cameras, then the overlay, then what the Gui callbacks have
 * declared. All these passes fill the one list in s_Frame, so each has to be painted before the
 * next begins. The statistics beside it are replaced at the end of a frame and kept for LastFrame.
 */
#include "engine/render/Graphics.h"

#include "engine/Runtime.h"
#include "engine/backend/Screen.h"
#include "engine/backend/Window.h"
#include "engine/core/Files.h"
#include "engine/core/Logger.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/assets/Font.h"
#include "engine/render/pipeline/DrawQueue.h"
#include "engine/render/pipeline/ImmediateFrame.h"
#include "engine/render/pipeline/Painter.h"
#include "engine/render/post/PostEffect.h"
#include "engine/scene/Scene.h"
#include "engine/services/Device.h"

#include <fstream>
#include <iomanip>

namespace Engine::Graphics {

namespace {

struct FrameState {
    DrawList list;
    Statistics statistics;
};

RunLocal<FrameState> s_Frame;

void LoadWindowIcon()
{
    if (const auto file = Engine::Device::DataPath() / "icon.png"; std::filesystem::exists(file))
        Window::SetIcon(Picture::Decode(Files::Read(file)));
}

// What the kernel knows of the first card; OpenGL ES has no way to ask.
std::int64_t ReadCardNumber(const std::string& name)
{
    std::int64_t number = 0;
    // Base 0 lets the prefix decide, so "0x10" is read as 16 and "10" as 10. If the file cannot be
    // opened, the number stays 0.
    std::ifstream("/sys/class/drm/renderD128/device/" + name) >> std::setbase(0) >> number;
    return number;
}

void PaintDrawables(const Camera* camera)
{
    DrawList& list = s_Frame->list;
    // When the glyph cache starts afresh half way, the texts before that point show the wrong letters.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int glyphVersion = Font::GlyphTextureVersion();
        list.Begin(camera ? camera->GetView() : View::OfPixels(Screen::Size()), Painter::TexturesPerBatch());
        DrawQueue::Instance().Submit(camera, list);
        if (camera)
            DebugLines::Submit(*camera, list);
        // An unchanged version means that the whole list was built against the same glyph texture.
        // Otherwise everything is submitted once more, which is one reason why Drawable::Draw must
        // not change the scene.
        if (glyphVersion == Font::GlyphTextureVersion())
            break;
    }
    list.JoinBatches(Gpu::GetInfo().isSoftware);
    Painter::Instance().Paint(list);
}

// Without active effects the camera draws straight onto the target. With them it draws into a
// temporary picture of its area's size, each effect turns the latest picture into a new one, and
// the last is painted onto the screen.
void PaintCamera(const Camera& camera, const Texture* screen)
{
    Painter& painter = Painter::Instance();
    const Rect area = camera.PixelRect();
    auto effects = camera.GetSceneObject()->GetComponents<PostEffect>();
    std::erase_if(effects, [](const PostEffect* effect) { return !effect->IsActiveAndEnabled(); });
    if (effects.empty()) {
        // The clearing is limited to the camera's area, and a camera without a clear colour draws
        // over what earlier ones left.
        if (camera.ClearColor())
            painter.Clear(camera.ClearColor()->WithAlpha(1), area);
        PaintDrawables(&camera);
        return;
    }

    const auto newPicture = [&] { return painter.TemporaryTexture(ToInt(area.width), ToInt(area.height)); };
    std::shared_ptr<Texture> picture = newPicture();
    painter.SetTarget(picture.get(), area.Min());
    painter.Clear(camera.ClearColor() ? camera.ClearColor()->WithAlpha(1) : Color::Clear);
    PaintDrawables(&camera);
    for (PostEffect* effect : effects) {
        Guarded([&] {
            const std::shared_ptr<Texture> changed = newPicture();
            effect->Apply(*picture, *changed);
            // Replaced only after Apply has returned, so an effect that throws leaves the previous
            // picture for the next one.
            picture = changed;
        });
    }
    // The target has to be the screen again before the result is painted, and for the cameras that
    // follow.
    painter.SetTarget(screen);
    painter.PaintTexture(*picture, area, nullptr, 0, !camera.ClearColor());
}

// Null is the window.
void PaintFrame(const Texture* screen)
{
    Painter& painter = Painter::Instance();
    painter.SetTarget(screen);
    painter.Clear(Color::Black);
    for (const Camera* camera : Camera::All())
        PaintCamera(*camera, screen);
    PaintDrawables(nullptr);

    // A captured frame runs these callbacks too, not just one that is shown.
    Scene::Call(FrameCallback::Gui);
    s_Frame->list.Begin(View::OfPixels(Screen::Size()));
    ImmediateFrame::Finish(s_Frame->list);
    painter.Paint(s_Frame->list);

    // A capture also ends here, so LastFrame may describe it rather than the window's last frame.
    s_Frame->statistics = painter.EndFrame();
}

} // namespace

void Start(const RunSettings& settings)
{
    Window::Open(settings);
    if (Window::IsReal())
        Guarded(LoadWindowIcon, "the window's icon");
}

bool IsAvailable()
{
    return Window::HasContext();
}

DeviceInfo Device()
{
    const Gpu::Info& info = Gpu::GetInfo();
    DeviceInfo device{info.name, info.vendor, info.version, info.maxRenderTargets};
    // With a software renderer the card is not what draws, so its numbers stay 0.
    if (IsAvailable() && !info.isSoftware) {
        device.id = Saturate(ReadCardNumber("device"));
        device.vendorId = Saturate(ReadCardNumber("vendor"));
        // The system gives bytes, and the shift makes megabytes of them: 8589934592 becomes 8192.
        device.memoryMegabytes = Saturate(ReadCardNumber("mem_info_vram_total") >> 20);
    }
    return device;
}

void PresentFrame()
{
    if (!Window::IsReal() || Application::IsHidden())
        return;
    PaintFrame(nullptr);
    Window::SwapBuffers();
}

// Needs a graphics context but no real window, so it can also draw where PresentFrame returns at
// once.
Picture Capture()
{
    if (!IsAvailable())
        throw std::logic_error("a run without a display cannot take a picture");
    const std::shared_ptr<Texture> screen = Painter::Instance().TemporaryTexture(Screen::Width(), Screen::Height());
    PaintFrame(screen.get());
    Picture picture{screen->Width(), screen->Height(), screen->GetSurface().ReadPixels()};
    // OpenGL hands rows back from the bottom up.
    picture.FlipRows();
    return picture;
}

Statistics LastFrame()
{
    return s_Frame->statistics;
}

} // namespace Engine::Graphics
