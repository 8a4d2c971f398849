#include "engine/backend/Window.h"

#include "engine/Runtime.h"
#include "engine/backend/Gpu.h"
#include "engine/backend/Screen.h"
#include "engine/backend/WindowEvents.h"
#include "engine/core/RunLocal.h"
#include "engine/render/assets/Picture.h"

#include <SDL.h>
#include <csignal>
#include <dlfcn.h>
#include <link.h>

namespace Engine {

namespace {

constexpr glm::ivec2 SmallestWindow{480, 270};

// The X library's handler for a connection that broke, set without its headers.
using DisplayLostHandler = int (*)(void* display);
using SetDisplayLostHandler = DisplayLostHandler (*)(DisplayLostHandler handler);

// Set by a hang-up (the terminal that started the game closed, or the player logged out) and read by the next
// frame, which quits as for the library's interrupt and terminate.
volatile std::sig_atomic_t s_HungUp = 0;

void OnHangUp(int)
{
    s_HungUp = 1;
}

bool HasDefaultAction(const struct sigaction& action)
{
    return !(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_DFL;
}

// Like the library with its own two: a hang-up that the environment ignores (nohup) or handles is left to it.
bool CatchHangUp()
{
    struct sigaction action{};
    if (sigaction(SIGHUP, nullptr, &action) != 0 || !HasDefaultAction(action))
        return false;
    s_HungUp = 0;
    action.sa_handler = OnHangUp;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return sigaction(SIGHUP, &action, nullptr) == 0;
}

void ReleaseHangUp()
{
    struct sigaction action{};
    if (sigaction(SIGHUP, nullptr, &action) != 0 || (action.sa_flags & SA_SIGINFO) || action.sa_handler != OnHangUp)
        return;
    action.sa_handler = SIG_DFL;
    sigaction(SIGHUP, &action, nullptr);
}

// Called inside an X call on a connection that has broken: the server stopped or the session ended. The window
// and its context can no longer be taken down, and returning would let the library end the process; but the game
// can still save, which touches neither.
int OnDisplayLost(void*)
{
    Runtime::Abandon("The display has gone away");
}

struct WindowState {
    ~WindowState()
    {
        if (catchesHangUp)
            ReleaseHangUp();
        if (context) {
            Gpu::Stop();
            SDL_GL_DeleteContext(context);
        }
        if (window)
            SDL_DestroyWindow(window);
        if (hasVideo)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Only now: closing the connection may still find the display gone.
        if (setDisplayLostHandler)
            setDisplayLostHandler(previousDisplayLostHandler);
        if (x11)
            dlclose(x11);
    }

    bool hasVideo = false;
    bool isReal = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    glm::ivec2 size{RunSettings{}.width, RunSettings{}.height};
    WindowEvents events;
    bool keepsAwake = false;
    std::string clipboard;
    bool catchesHangUp = false;
    void* x11 = nullptr;
    SetDisplayLostHandler setDisplayLostHandler = nullptr;
    DisplayLostHandler previousDisplayLostHandler = nullptr;
};

RunLocal<WindowState> s_State;

[[noreturn]] void Fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// The video driver has loaded the X library by now, when it is the one in use.
void WatchDisplay(WindowState& state)
{
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11")
        return;
    state.x11 = dlopen("libX11.so.6", RTLD_NOLOAD | RTLD_NOW);
    if (!state.x11)
        return;
    state.setDisplayLostHandler = reinterpret_cast<SetDisplayLostHandler>(dlsym(state.x11, "XSetIOErrorHandler"));
    if (state.setDisplayLostHandler)
        state.previousDisplayLostHandler = state.setDisplayLostHandler(OnDisplayLost);
}

// Without a display the library falls back to drivers that show nothing, which only count when asked for by name.
bool IsUnwantedBlindDriver()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void StartVideo(WindowState& state)
{
    if (state.isReal)
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    else
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // The library turns an interrupt into a request to close the window, which only a real one listens to.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, state.isReal ? "0" : "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("There is no display");
    state.hasVideo = true;
    if (IsUnwantedBlindDriver())
        throw std::runtime_error("There is no display to open a window on");
    if (state.isReal) {
        state.catchesHangUp = CatchHangUp();
        WatchDisplay(state);
    }
}

// Shrinks a size, keeping its proportions, until the window fits on the desktop.
glm::ivec2 FitToDesktop(glm::ivec2 size)
{
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return size;
    const Vector2 room = Vector2(desktop.w, desktop.h) / Vector2(size);
    return glm::round(Vector2(size) * std::min({1.f, room.x, room.y}));
}

void CreateWindow(WindowState& state, const std::string& title)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // An offscreen run draws into textures; its window is there for the context alone.
    const glm::ivec2 size = state.isReal ? FitToDesktop(state.size) : glm::ivec2(16);
    const Uint32 looks = state.isReal ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    state.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    SDL_WINDOW_OPENGL | looks);
    if (!state.window)
        Fail("The window could not be opened");
    state.context = SDL_GL_CreateContext(state.window);
    if (!state.context)
        Fail("OpenGL ES 3 is not available");
    Gpu::Start();
}

// The graphics driver does not free its globals, so unloading it with the context would leak them in every run.
void KeepLibrariesLoaded()
{
    std::vector<std::string> paths;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &paths);
    for (const std::string& path : paths)
        dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

void MeasureWindow(WindowState& state)
{
    glm::ivec2 pixels, points;
    SDL_GL_GetDrawableSize(state.window, &pixels.x, &pixels.y);
    SDL_GetWindowSize(state.window, &points.x, &points.y);
    state.size = glm::max(pixels, 1);
    state.events.SetSize(state.size, glm::max(points, 1));
}

void HandleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: MeasureWindow(*s_State); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: Application::SetHidden(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: Application::SetHidden(false); break;
    default: break;
    }
}

} // namespace

void Window::Open(const RunSettings& settings)
{
    WindowState& state = *s_State;
    state.size = glm::max(glm::ivec2(settings.width, settings.height), 1);
    if (settings.display == Display::None)
        return;

    state.isReal = settings.display == Display::Window;
    StartVideo(state);
    CreateWindow(state, settings.title);
    KeepLibrariesLoaded();
    if (state.isReal) {
        SDL_SetWindowMinimumSize(state.window, SmallestWindow.x, SmallestWindow.y);
        SDL_GL_SetSwapInterval(1);
        SDL_StopTextInput();
        MeasureWindow(state);
    }
}

bool Window::HasContext()
{
    return s_State->context != nullptr;
}

bool Window::IsReal()
{
    return s_State->isReal;
}

void Window::SetIcon(const Picture& icon)
{
    if (!IsReal())
        return;
    // The surface is only read from.
    auto* pixels = const_cast<Color32*>(icon.pixels.data());
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(s_State->window, surface);
    SDL_FreeSurface(surface);
}

void Window::SetTextInput(const std::optional<Rect>& field)
{
    if (!IsReal())
        return;
    if (!field) {
        SDL_StopTextInput();
        return;
    }
    const Vector2 scale = s_State->events.PixelsPerPoint();
    const Vector2 corner = Vector2(field->x, Screen::Size().y - field->Max().y) / scale;
    const Vector2 size = field->Size() / scale;
    const SDL_Rect area{ToInt(corner.x), ToInt(corner.y), ToInt(size.x), ToInt(size.y)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void Window::PumpEvents()
{
    if (!IsReal())
        return;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            Application::Quit();
        else if (event.type == SDL_WINDOWEVENT)
            HandleWindowEvent(event.window);
        else
            s_State->events.Translate(event);
    }
    if (s_HungUp) {
        s_HungUp = 0;
        Application::Quit();
    }
}

void Window::SwapBuffers()
{
    SDL_GL_SwapWindow(s_State->window);
}

int Screen::Width()
{
    return s_State->size.x;
}

int Screen::Height()
{
    return s_State->size.y;
}

Vector2 Screen::Size()
{
    return s_State->size;
}

void Screen::SetSize(int width, int height)
{
    s_State->size = glm::max(glm::ivec2(width, height), 1);
    if (!Window::IsReal())
        return;
    const glm::ivec2 points = Size() / s_State->events.PixelsPerPoint();
    SDL_SetWindowSize(s_State->window, points.x, points.y);
    MeasureWindow(*s_State);
}

bool Screen::KeepsAwake()
{
    return s_State->keepsAwake;
}

void Screen::SetKeepsAwake(bool keepsAwake)
{
    s_State->keepsAwake = keepsAwake;
    if (Window::IsReal())
        (keepsAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

void Screen::ShowErrorBox(const std::string& title, const std::string& message)
{
    if (SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY"))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

void Screen::OpenInBrowser(const std::string& url)
{
    if (Window::IsReal())
        SDL_OpenURL(url.c_str());
}

std::string Clipboard::GetText()
{
    if (!Window::IsReal())
        return s_State->clipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text)
{
    if (Window::IsReal())
        SDL_SetClipboardText(text.c_str());
    else
        s_State->clipboard = text;
}

} // namespace Engine
