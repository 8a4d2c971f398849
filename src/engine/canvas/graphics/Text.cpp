/*
 * Turns a string into glyph quads that fit a rectangle. The work is cached in stages: Measure
 * parses the text and takes its advances, Fit wraps it and lowers the size until it fits, and
 * OnPopulateMesh places the glyphs. The queries about lines and sizes go through Fit, so they need
 * no call before them. The preferred sizes wrap the same layout in their own way and therefore
 * drop the fit.
 */
#include "engine/canvas/graphics/Text.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

#include <cmath>
#include <limits>

namespace Engine {

namespace {

constexpr std::string_view DefaultFont = "builtin/Font1";
constexpr float Unlimited = std::numeric_limits<float>::infinity();
constexpr float FitTolerance = 0.5f; // canvas units
// Larger text shrinks in larger steps, so that even an absurd size comes to an end.
constexpr int FinelyShrunkSizes = 200;
constexpr Color InkColor{0.102f, 0.086f, 0.149f, 1};

// A scaled text takes its glyphs from a few sizes only, so that a scale animation does not make new ones each frame.
float GlyphMagnification(float scale)
{
    return scale < 1.1f ? 1 : scale < 1.6f ? 1.5f : scale < 2.2f ? 2 : 3;
}

} // namespace

Text::Text()
{
    m_RaycastTarget = false;
}

const std::shared_ptr<Font>& Text::GetFont()
{
    // An empty optional means that no font was ever set. A font set to null is kept as null and
    // does not bring the default back.
    if (!m_Font)
        m_Font = ResolveAsset<Font>(DefaultFont);
    return *m_Font;
}

void Text::SetOutline(float width, Color color)
{
    m_OutlineWidth = width;
    m_OutlineColor = color;
    // An outline changes no advance, so the measurement and the fit stay valid.
    SetVerticesDirty();
}

float Text::FittedFontSize()
{
    return Fit() ? m_FittedSize : 0;
}

int Text::LineCount()
{
    return Fit() ? static_cast<int>(m_Layout.Lines().size()) : 0;
}

bool Text::Overflows()
{
    return Fit() && m_Overflows;
}

float Text::CharacterX(std::size_t index)
{
    // With nothing to show, a line of no width gives the place where alignment would put the first
    // character.
    if (!Fit())
        return LineStart({});
    const TextLayout::Line& line = m_Layout.Lines().front();
    float x = LineStart(line);
    for (std::size_t i = 0; i < std::min(index, line.end); ++i)
        x += m_Layout.Characters()[i].advance * m_FittedSize;
    return x;
}

void Text::Submit(DrawList& list, Color32 tint, float canvasScale)
{
    if (m_Text.empty())
        return;
    // With a canvas scale of 2 and 2.6 pixels per unit in the list, the ratio 1.3 becomes 1.5 and
    // glyphs are made for 3.
    const float pixelsPerUnit = canvasScale * GlyphMagnification(list.PixelsPerUnit() / canvasScale);
    if (pixelsPerUnit != m_PixelsPerUnit || Font::GlyphTextureVersion() != m_GlyphTextureVersion) {
        m_PixelsPerUnit = pixelsPerUnit;
        SetVerticesDirty();
    }
    list.SnapToPixels();
    Graphic::Submit(list, tint, canvasScale);
}

float Text::PreferredWidth()
{
    if (!Measure())
        return 0;
    // The wrap below replaces the lines that Fit made, so the next query has to fit again.
    m_IsFitted = false;
    m_Layout.Wrap(Unlimited);
    return std::ceil(m_Layout.Width() * static_cast<float>(FullSize()));
}

float Text::PreferredHeight()
{
    if (!Measure())
        return 0;
    m_IsFitted = false;
    // Wraps at the current width, so the width must be settled before this height means anything.
    WrapAt(FullSize());
    const auto size = static_cast<float>(FullSize());
    return std::ceil(LinePitch(size) * static_cast<float>(m_Layout.Lines().size() - 1) + GetFont()->LineHeight(size));
}

void Text::DescribeFields(FieldList& fields)
{
    Graphic::DescribeFields(fields);
    fields("text", m_Text)("font", m_Font)("fontSize", m_FontSize)("style", m_Style)("richText", m_RichText);
    fields("alignment", m_Alignment)("lineSpacing", m_LineSpacing)("wrap", m_Wrap)("shrink", m_Shrink);
    fields("minFontSize", m_MinFontSize)("outline", m_OutlineWidth)("outlineColor", m_OutlineColor);
}

void Text::OnRectChanged()
{
    m_IsFitted = false;
    SetVerticesDirty();
}

void Text::OnPopulateMesh(CanvasMesh& mesh)
{
    // Taken before the quads are built: should building them change the version, the next Submit
    // sees the difference and rebuilds.
    m_GlyphTextureVersion = Font::GlyphTextureVersion();
    if (!Fit())
        return;
    const Font& font = *GetFont();
    const Rect& area = m_RectTransform->GetRect();
    const float size = m_FittedSize;
    const float pitch = LinePitch(size);
    const float height = pitch * static_cast<float>(m_Layout.Lines().size() - 1) + font.LineHeight(size);

    std::vector<PlacedGlyph> glyphs;
    glyphs.reserve(m_Layout.Characters().size());
    // Y points up. In an area 100 high, a text 40 high with a share of 0.5 starts 30 below the
    // top, and the pen then drops by the ascent to the baseline.
    Vector2 pen(0, area.Max().y - (area.height - height) * LeadingShare(m_Alignment).y - font.Ascent(size));
    for (const TextLayout::Line& line : m_Layout.Lines()) {
        pen.x = LineStart(line);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const TextLayout::Character& character = m_Layout.Characters()[i];
            // A tag replaces the colour but keeps the text's alpha as a factor, so coloured parts
            // fade along with the rest.
            const Color color = character.color ? character.color->WithAlpha(character.color->a * m_Color.a) : m_Color;
            glyphs.push_back({character.code, pen, Color32::From(color)});
            pen.x += character.advance * size;
        }
        pen.y -= pitch;
    }

    GlyphLook look = font.Look(size, m_PixelsPerUnit, m_Style);
    // Chosen before the width is overridden, because the look's own width tells whether its own
    // outline colour counts.
    look.outlineColor = m_OutlineColor.value_or(look.outlineWidth > 0 ? look.outlineColor : InkColor);
    // The width is meant for the full size and shrinks with the text: 4 at size 40 becomes 2 at
    // size 20.
    if (m_OutlineWidth)
        look.outlineWidth = *m_OutlineWidth * size / static_cast<float>(FullSize());

    std::vector<Vertex> fills;
    // Outlines go first in the mesh and fills after them; outlineVertexCount marks the border.
    font.BuildQuads(glyphs, look, mesh.vertices, fills);
    mesh.outlineVertexCount = mesh.vertices.size();
    mesh.vertices.insert(mesh.vertices.end(), fills.begin(), fills.end());
}

bool Text::Measure()
{
    if (m_Text.empty() || !GetFont())
        return false;
    if (!std::exchange(m_IsMeasured, true))
        m_Layout.Measure(m_Text, m_RichText, *GetFont(), m_Style);
    // A text made of tags alone is not empty but leaves no characters.
    return !m_Layout.Characters().empty();
}

bool Text::Fit()
{
    if (!Measure())
        return false;
    if (!std::exchange(m_IsFitted, true)) {
        int size = FullSize();
        const int smallest = m_Shrink ? std::clamp(m_MinFontSize, 1, size) : size;
        // Size 40 goes to 39, size 1000 to 994. The loop ends with the lines wrapped at the final
        // size, and m_Overflows holds the result of that last try.
        while ((m_Overflows = !WrapAndTest(size)) && size > smallest)
            size = std::max(size - 1 - size / FinelyShrunkSizes, smallest);
        m_FittedSize = static_cast<float>(size);
    }
    return true;
}

bool Text::WrapAndTest(int size)
{
    WrapAt(size);
    // The leading above and below the outer lines may stick out.
    const auto em = static_cast<float>(size);
    const Vector2 needed(m_Layout.Width() * em, LinePitch(em) * static_cast<float>(m_Layout.Lines().size() - 1) + em);
    const Vector2 room = m_RectTransform->Size() + FitTolerance;
    // While shrinking is on, a split word counts as not fitting until the minimum size is reached,
    // where it is accepted.
    return needed.x <= room.x && needed.y <= room.y && !(m_Shrink && m_Layout.SplitsAWord() && size > m_MinFontSize);
}

void Text::WrapAt(int size)
{
    // Layout widths are in ems: a rectangle 200 wide at size 20 has room for 10.
    m_Layout.Wrap(m_Wrap ? m_RectTransform->Size().x / static_cast<float>(size) : Unlimited);
}

int Text::FullSize()
{
    // At least 1, since sizes are divided by and bound the clamp in Fit. The font must not be null
    // here, which Measure checks first.
    return m_FontSize > 0 ? m_FontSize : std::max(1, GetFont()->Size());
}

float Text::LinePitch(float size)
{
    return GetFont()->LineHeight(size) * m_LineSpacing;
}

float Text::LineStart(const TextLayout::Line& line) const
{
    const Rect& area = m_RectTransform->GetRect();
    return area.x + (area.width - line.width * m_FittedSize) * LeadingShare(m_Alignment).x;
}

} // namespace Engine
