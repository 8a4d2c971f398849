/*
 * Builds sprites from JSON descriptions and turns them into textured quads. `Load` finds the page
 * and hands over to `FromJson`, which converts measures that count y downward into rectangles with
 * y up: frame and trimmed part relative to the pivot, texture coordinates relative to the page.
 * The drawing methods then only scale these rectangles to a target area, in one piece or cut into
 * a grid of nine.
 */
#include "engine/render/assets/Sprite.h"

#include "engine/scene/Fields.h"
#include "engine/services/bundles/Bundle.h"

namespace Engine {

namespace {

// A missing key leaves the given default; a present one is loaded over it.
template <class T>
T Read(const Json& description, std::string_view key, T value)
{
    if (const Json* member = description.Find(key))
        AtPlace(key, [&] { LoadField(value, *member); });
    return value;
}

// The four cuts along one axis, from one edge to the other.
std::array<float, 4> Cuts(float start, float length, float firstBorder, float lastBorder)
{
    const float borders = firstBorder + lastBorder;
    // Borders that need more than the length shrink by the same factor. With start 0, length 10
    // and borders 12 and 8, `shrink` is 0.5 and the cuts are 0, 6, 6 and 10, so the middle is
    // empty.
    const float shrink = borders > length && borders > 0 ? length / borders : 1;
    return {start, start + firstBorder * shrink, start + length - lastBorder * shrink, start + length};
}

} // namespace

std::shared_ptr<Sprite> Sprite::Load(AssetSource source)
{
    const Json description = Json::Parse(source.bytes);
    const std::string& pageName = description.At("texture").AsString();
    auto page = source.bundle.Load<Texture>(pageName);
    if (!page)
        throw DataError("there is no texture \"" + pageName + "\"");
    auto sprite = FromJson(description, std::move(page));
    sprite->SetName(std::move(source.name));
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromJson(const Json& description, std::shared_ptr<Texture> page)
{
    // The description counts y downward.
    const Vector2 pageSize = page->Size();
    const Rect pixels = Read(description, "rect", Rect::FromCorners({}, pageSize));
    const float scale = Read(description, "scale", 1.f);
    if (pixels.x < 0 || pixels.y < 0 || pixels.width < 0 || pixels.height < 0 || pixels.Max().x > pageSize.x ||
        pixels.Max().y > pageSize.y)
        throw DataError("rect: it lies outside the texture");
    if (scale <= 0)
        throw DataError("scale: it must be above 0");
    // `scale` is texture pixels per unit: 100 pixels at scale 2 are drawn 50 units wide.
    const Vector2 drawn = pixels.Size() / scale;
    const Vector2 size = Read(description, "size", drawn);
    // `TrimmedIn` and `AppendSliced` divide by the frame's size, so neither side may be zero.
    if (size.x <= 0 || size.y <= 0)
        throw DataError("size: it must be above 0");
    const Vector2 trim = Read(description, "trim", Vector2(0));
    const Vector2 pivot = Read(description, "pivot", size / 2.f);
    const Vector4 border = Read(description, "border", Vector4(0));

    auto sprite = std::make_shared<Sprite>();
    sprite->m_Texture = std::move(page);
    // The pivot is measured from the top left and becomes the origin. With size 100 x 80 and pivot
    // (50, 20), the frame starts at (-50, -60): 60 units lie below the pivot and 20 above.
    sprite->m_Frame = {-pivot.x, pivot.y - size.y, size.x, size.y};
    sprite->m_Trimmed = {trim.x - pivot.x, pivot.y - trim.y - drawn.y, drawn.x, drawn.y};
    // Texture coordinates start at the bottom, so v comes from the lower edge of the rectangle. On
    // a page 100 pixels high, y 10 and height 20 give v 0.7 to 0.9.
    sprite->m_Uv = {pixels.x / pageSize.x, 1 - pixels.Max().y / pageSize.y, pixels.width / pageSize.x,
                    pixels.height / pageSize.y};
    sprite->m_Border = {border.x, border.y, border.z, border.w};
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture)
{
    auto sprite = FromJson(Json::Object{}, std::move(texture));
    // The parameter has been moved from by now, so the name is read through the sprite.
    sprite->SetName(sprite->m_Texture->Name());
    return sprite;
}

Rect Sprite::TrimmedIn(const Rect& area) const
{
    const Vector2 stretch = area.Size() / m_Frame.Size();
    // The trimmed part's distance from the frame's corner scales along with the frame, so the
    // empty margins stretch too.
    const Vector2 min = area.Min() + (m_Trimmed.Min() - m_Frame.Min()) * stretch;
    return Rect::FromCorners(min, min + m_Trimmed.Size() * stretch);
}

void Sprite::AppendSliced(std::vector<Vertex>& quads, const Rect& area, Color32 color, float borderScale,
                          bool fillCenter) const
{
    const auto append = [&](const Quad& quad) { quads.insert(quads.end(), quad.begin(), quad.end()); };
    if (!HasBorder()) {
        append(Stretched(area, color));
        return;
    }

    const auto [left, top, right, bottom] = m_Border;
    // Borders are in frame units and need converting to texture coordinates. `borderScale` applies
    // to the area's cuts alone: a border drawn twice as thick still shows the same part of the
    // texture.
    const Vector2 uvPerUnit = m_Uv.Size() / m_Frame.Size();
    const auto x = Cuts(area.x, area.width, left * borderScale, right * borderScale);
    // Index 0 is the lower edge, as y runs up, so the bottom border comes first here and for v.
    const auto y = Cuts(area.y, area.height, bottom * borderScale, top * borderScale);
    const auto u = Cuts(m_Uv.x, m_Uv.width, left * uvPerUnit.x, right * uvPerUnit.x);
    const auto v = Cuts(m_Uv.y, m_Uv.height, bottom * uvPerUnit.y, top * uvPerUnit.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell = Rect::FromCorners({x[column], y[row]}, {x[column + 1], y[row + 1]});
            const bool isLeftOut = !fillCenter && row == 1 && column == 1;
            // A border of zero, or a middle squeezed out by shrinking, gives a cell without area,
            // which adds no quad.
            if (cell.width > 0 && cell.height > 0 && !isLeftOut)
                append(MakeQuad(cell, Rect::FromCorners({u[column], v[row]}, {u[column + 1], v[row + 1]}), color));
        }
    }
}

} // namespace Engine
