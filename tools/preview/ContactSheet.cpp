/*
 * Lays out captioned strips of pictures from left to right, breaks them into rows at a set width
 * and paints them onto one sheet. Strips are gathered first. Composing then walks a pen over them,
 * records where each caption and picture goes, and copies the pixels once the final extent is
 * known. Captions are captured from the engine's screen, which is resized for each of them.
 */
#include "preview/ContactSheet.h"

#include "engine/backend/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/assets/Sprite.h"
#include "engine/render/renderers/TextMesh.h"
#include "engine/scene/SceneObject.h"

namespace Preview {

using namespace Engine;

namespace {

constexpr int Gap = 6;
constexpr int FrameGap = 1;
constexpr int CaptionHeight = 20;
constexpr int CaptionSize = 14;
constexpr Color32 Paper{0x1a, 0x16, 0x26};

// Renders captions through a camera of its own, a pixel to a canvas unit.
class Captioner {
public:
    Captioner() : m_Text(SceneObject::Create("caption")->AddComponent<TextMesh>())
    {
        m_Text->SetFontSize(CaptionSize);
        auto* camera = SceneObject::Create("camera")->AddComponent<Camera>();
        // The size is half the view's height, so a window 20 pixels high shows 20 canvas units.
        camera->SetOrthographicSize(CaptionHeight / 2.f / Sprite::UnitsPerWorldUnit);
        camera->SetClearColor(Paper.ToColor());
    }

    Picture Draw(const std::string& caption)
    {
        m_Text->SetText(caption);
        Screen::SetSize(CeilToInt(m_Text->GetBounds().size.x * Sprite::UnitsPerWorldUnit) + 2, CaptionHeight);
        return Graphics::Capture();
    }

private:
    Ref<TextMesh> m_Text;
};

struct Placement {
    Picture picture;
    glm::ivec2 corner;
};

} // namespace

void ContactSheet::Add(std::string caption, std::vector<Picture> strip)
{
    m_Strips.push_back({std::move(caption), std::move(strip)});
}

Picture ContactSheet::Compose() const
{
    // Returns before a captioner exists, so no scene objects are made and no margin is added.
    if (m_Strips.size() == 1 && m_Strips.front().pictures.size() == 1)
        return m_Strips.front().pictures.front();

    Captioner captioner;
    std::vector<Placement> placements;
    glm::ivec2 pen(Gap), extent(0);
    // Starts a new row below the lowest picture so far. It does nothing at a row's start, so a
    // picture wider than the sheet is still placed there and widens the result.
    const auto wrapUnlessRoomFor = [&](int width) {
        if (pen.x > Gap && pen.x + width > m_Width)
            pen = {Gap, extent.y + Gap};
    };
    const auto place = [&](const Picture& picture, glm::ivec2 corner) {
        placements.push_back({picture, corner});
        extent = glm::max(extent, corner + glm::ivec2(picture.width, picture.height));
    };
    for (const auto& [text, pictures] : m_Strips) {
        const Picture caption = captioner.Draw(text);
        // Tries to keep a strip on one row: three pictures 100 wide need (100 + 1) * 3 = 303. A
        // strip too long for a row breaks between pictures in the loop below. The strip must not
        // be empty.
        const int length = (pictures.front().width + FrameGap) * static_cast<int>(pictures.size());
        wrapUnlessRoomFor(std::max(length, caption.width));
        place(caption, pen);
        const int captionEnd = pen.x + caption.width;
        for (const Picture& picture : pictures) {
            wrapUnlessRoomFor(picture.width);
            place(picture, pen + glm::ivec2(0, CaptionHeight));
            pen.x += picture.width + FrameGap;
        }
        pen.x = std::max(pen.x, captionEnd) + Gap;
    }

    Picture sheet = Picture::Filled(extent.x + Gap, extent.y + Gap, Paper);
    for (const auto& [picture, corner] : placements)
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                sheet.At(corner.x + x, corner.y + y) = picture.At(x, y);
    return sheet;
}

} // namespace Preview
