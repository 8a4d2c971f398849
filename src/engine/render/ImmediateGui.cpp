/*
 * Offers simple debugging controls on top of Dear ImGui and passes the resulting triangles to the
 * engine's draw list. Each control first goes through EnsureFrame, directly or by way of a helper,
 * and the first one in a frame feeds ImGui the screen, time and mouse. ImmediateFrame::Finish
 * closes that frame and submits it. A control declared after Finish therefore opens a new ImGui
 * frame. Positions are in pixels from the top until Finish turns them over.
 */
#include "engine/render/ImmediateGui.h"

#include "engine/backend/Input.h"
#include "engine/backend/Screen.h"
#include "engine/core/Logger.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/assets/Texture.h"
#include "engine/render/pipeline/ImmediateFrame.h"
#include "engine/services/bundles/Bundle.h"

#include <bit>

#include <imgui.h>

namespace Engine {

namespace {

constexpr float FontPixels = 20;
constexpr ImGuiWindowFlags FixedWindow =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings;
constexpr ImU32 BoxColor = IM_COL32(0, 0, 0, 160);

ImVec2 ToImGui(Vector2 point)
{
    return {point.x, point.y};
}

// Made by the first control, so a run without any pays nothing.
struct Context {
    Context() : fontFile(Bundle::Builtin().ReadEntry("wqy-microhei.ttf")), context(ImGui::CreateContext())
    {
        ImGuiIO& io = ImGui::GetIO();
        // Keeps ImGui from writing a settings file.
        io.IniFilename = nullptr;
        // ImGui's indices have 16 bits by default. With this flag it may split a larger list into
        // commands with a vertex offset of their own, which Submit takes into account.
        io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        ImFontConfig config;
        // The atlas uses the bytes of fontFile in place and must not free them. They outlive it,
        // as the destructor's body destroys the context before the members go.
        config.FontDataOwnedByAtlas = false;
        config.OversampleH = 1;
        config.PixelSnapH = true;
        io.Fonts->AddFontFromMemoryTTF(fontFile.data(), static_cast<int>(fontFile.size()), FontPixels, &config,
                                       io.Fonts->GetGlyphRangesChineseSimplifiedCommon());

        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        glyphs.emplace(width, height);
        glyphs->SetPixels({reinterpret_cast<const Color32*>(pixels), static_cast<std::size_t>(width) * height});
        // This frees the pixels that the atlas owns, so the texture has to be filled before.
        io.Fonts->ClearTexData();
    }

    ~Context() { ImGui::DestroyContext(context); }

    std::string fontFile;
    ImGuiContext* context;
    std::optional<Texture> glyphs;
    // True from the first control of a frame until Finish.
    bool isInFrame = false;
    // Numbers the buttons outside windows to give each a window name of its own. It starts at 0 in
    // each frame, so a button keeps its name from frame to frame as long as the order of the calls
    // stays the same.
    int looseButtons = 0;
    // Where each scroll view stood when its position was last handed back.
    std::unordered_map<ImGuiID, Vector2> scrolled;
};

RunLocal<Context> s_Context;

void EnsureFrame()
{
    if (std::exchange(s_Context->isInFrame, true))
        return;
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ToImGui(Screen::Size());
    // ImGui demands a time step above 0, so a frame without one counts as a millisecond.
    io.DeltaTime = std::max(Time::UnscaledDeltaTime(), 0.001f);
    // The input's y counts from the bottom: on a screen 600 high, 550 becomes 50.
    io.MousePos = {Input::MousePosition().x, Screen::Size().y - Input::MousePosition().y};
    // A click within one frame counts as held for that frame.
    io.MouseDown[0] = Input::IsButtonHeld() || Input::WasButtonPressed();
    io.MouseWheel = Input::Wheel().y;
    s_Context->looseButtons = 0;
    ImGui::NewFrame();
}

// Whoever calls this has to call ImGui::End afterwards. Place and size must be set before Begin,
// as they apply to the next window begun.
void BeginWindow(const std::string& name, const Rect& area, ImGuiWindowFlags flags)
{
    EnsureFrame();
    ImGui::SetNextWindowPos(ToImGui(area.Min()));
    ImGui::SetNextWindowSize(ToImGui(area.Size()));
    ImGui::Begin(name.c_str(), nullptr, flags);
}

Vector2 MeasureAt(std::string_view text, float size)
{
    EnsureFrame();
    const ImVec2 measured = ImGui::GetFont()->CalcTextSizeA(size, FLT_MAX, 0, text.begin(), text.end());
    return {measured.x, measured.y};
}

void Submit(const ImDrawList& source, DrawList& list)
{
    std::vector<Vertex> vertices;
    for (const ImDrawVert& vertex : source.VtxBuffer)
        vertices.push_back(
            {{vertex.pos.x, vertex.pos.y, 0}, {vertex.uv.x, vertex.uv.y}, std::bit_cast<Color32>(vertex.col)});
    for (const ImDrawCmd& command : source.CmdBuffer) {
        const ImDrawIdx* first = source.IdxBuffer.Data + command.IdxOffset;
        const ImVec4& clip = command.ClipRect;
        list.PushClip(Rect::FromCorners({clip.x, clip.y}, {clip.z, clip.w}));
        // The indices of a command count from its own vertex offset, hence the subspan. The glyph
        // texture serves for plain shapes too, since ImGui keeps a white spot in its atlas.
        list.AddTriangles(&*s_Context->glyphs, std::span(vertices).subspan(command.VtxOffset),
                          std::vector<int>(first, first + command.ElemCount));
        list.PopClip();
    }
}

} // namespace

void ImmediateFrame::Finish(DrawList& list)
{
    // Asking Exists first avoids making a context just to learn that no control was declared.
    if (!s_Context.Exists() || !std::exchange(s_Context->isInFrame, false))
        return;
    ImGui::Render();
    // Turns y over by height - y: on a screen 600 high, 50 from the top becomes 550 from the
    // bottom.
    Affine fromTop{.translation = {0, Screen::Height(), 0}};
    fromTop.linear[1].y = -1;
    list.SetTransform(fromTop);
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* source : std::span(data.CmdLists, data.CmdListsCount))
        Submit(*source, list);
}

// An ImGui button needs a window around it, so this one gets its own, exactly as large as the
// button, with neither padding nor background.
bool ImmediateGui::Button(const Rect& area, std::string_view text)
{
    EnsureFrame();
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    BeginWindow("button" + std::to_string(s_Context->looseButtons++), area,
                FixedWindow | ImGuiWindowFlags_NoBackground);
    const bool isClicked = Button(text, area.Size());
    ImGui::End();
    ImGui::PopStyleVar();
    return isClicked;
}

void ImmediateGui::Label(const Rect& area, std::string_view text, const LabelStyle& style)
{
    const float size = style.fontSize > 0 ? style.fontSize : FontPixels;
    // Measuring also starts the frame, which the calls for the font and the foreground list below
    // depend on.
    const Vector2 measured = MeasureAt(text, size);
    // Text 60 wide in an area from 100 to 300 starts at 200 - 30 = 170. Text wider than the area
    // sticks out equally on both sides.
    const Vector2 corner = style.isCentered ? area.Center() - measured / 2.f : area.Min();
    // Bold is the text once more, a pixel to the right.
    for (int copy = 0; copy <= style.isBold; ++copy)
        ImGui::GetForegroundDrawList()->AddText(ImGui::GetFont(), size, ToImGui(corner + Vector2(copy, 0)),
                                                IM_COL32_WHITE, text.begin(), text.end());
}

// The foreground list lies over all ImGui windows and draws in the order of the calls, so the text
// has to follow the rectangle.
void ImmediateGui::Box(const Rect& area, std::string_view text)
{
    EnsureFrame();
    ImGui::GetForegroundDrawList()->AddRectFilled(ToImGui(area.Min()), ToImGui(area.Max()), BoxColor);
    Label(area, text, {.isCentered = true});
}

Vector2 ImmediateGui::Measure(std::string_view text)
{
    return MeasureAt(text, FontPixels);
}

void ImmediateGui::Window(int id, const Rect& area, const std::function<void()>& contents)
{
    BeginWindow("window" + std::to_string(id), area, FixedWindow);
    // An exception that passed this point would skip End, which ImGui needs for every Begin.
    Guarded(contents);
    ImGui::End();
}

// ImGui tells the buttons of a window apart by their text, so two with the same text get in each
// other's way. The copy adds the closing zero that a string_view may lack.
bool ImmediateGui::Button(std::string_view text, Vector2 size)
{
    EnsureFrame();
    return ImGui::Button(std::string(text).c_str(), ToImGui(size));
}

void ImmediateGui::Label(std::string_view text)
{
    EnsureFrame();
    ImGui::PushTextWrapPos();
    // Printed as it stands, so a percent sign in the text is not taken for a format.
    ImGui::TextUnformatted(std::string(text).c_str());
    ImGui::PopTextWrapPos();
}

int ImmediateGui::Toolbar(int selected, std::span<const std::string> names, float height)
{
    EnsureFrame();
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    // The names share the width with one gap fewer than there are buttons. With 400 pixels, a gap
    // of 8 and 3 names, a button is 408 / 3 - 8 = 128 wide, and 3 * 128 + 2 * 8 fills the 400.
    const float width = (ImGui::GetContentRegionAvail().x + gap) / static_cast<float>(names.size()) - gap;
    int chosen = selected;
    for (int index = 0; index < std::ssize(names); ++index) {
        if (index > 0)
            ImGui::SameLine();
        // The highlight follows the selection passed in, so a click shows once the caller passes
        // the returned index back.
        ImGui::PushStyleColor(ImGuiCol_Button,
                              ImGui::GetStyleColorVec4(index == selected ? ImGuiCol_ButtonActive : ImGuiCol_Button));
        if (Button(names[index], {width, height}))
            chosen = index;
        ImGui::PopStyleColor();
    }
    return chosen;
}

void ImmediateGui::ScrollView(Vector2& position, const std::function<void()>& contents)
{
    EnsureFrame();
    // Each position is a view of its own, so pages that share a place keep their own scrolling.
    const ImGuiID id = ImGui::GetID(&position);
    ImGui::BeginChild(id);
    Vector2& handedBack = s_Context->scrolled[id];
    // A difference means that the caller has moved the position since the last frame. A view seen
    // for the first time compares with 0, so it too starts where the caller wants it.
    if (position != handedBack) {
        ImGui::SetScrollX(position.x);
        ImGui::SetScrollY(position.y);
    }
    Guarded(contents);
    position = handedBack = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    ImGui::EndChild();
}

} // namespace Engine
