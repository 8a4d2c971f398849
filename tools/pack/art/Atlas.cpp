/*
 * Turns SVG sheets into texture pages and a description for each sprite. ReadDrawings reads the
 * sheets; PackDrawings renders and trims the drawings, fills one page after another and writes
 * down where each sprite landed. Sprites, drawings and cells are tied together by index, which a
 * cell carries as its id. Work runs in parallel where each job writes only to a slot of its own,
 * so the result does not depend on timing. BuildAtlas caches the whole outcome, and BuildPicture
 * gives a single drawing without packing.
 */
#include "pack/art/Atlas.h"

#include "engine/core/text/Format.h"
#include "engine/core/text/Strings.h"
#include "pack/Jobs.h"
#include "pack/art/Picture.h"
#include "pack/art/Sheet.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>

namespace Pack {

using Engine::Json;

namespace {

// The longest side of a page in pixels, except for a page made for one larger sprite.
constexpr int PageSide = 2048;
// Pixels around each sprite that repeat its edge, so that filtering never reaches a neighbour.
constexpr int Margin = 2;

struct Sprite {
    Picture picture;
    // The area of `picture` that goes onto the page, in the picture's own pixels.
    PixelRect part;
};

using Cells = std::vector<stbrp_rect>;

template <std::size_t Count>
Json ToJson(const std::array<double, Count>& numbers)
{
    return Json::Array(numbers.begin(), numbers.end());
}

std::vector<Drawing> ReadDrawings(const std::vector<Path>& files, const Path& commonSheet)
{
    // Each sheet has its slot, so the drawings come out in the order of `files`, whichever thread
    // ends first.
    std::vector<std::vector<Drawing>> sheets(files.size());
    ForEachInParallel(files.size(), [&](std::size_t i) { sheets[i] = ReadSheet(files[i], commonSheet); });

    std::vector<Drawing> drawings;
    std::map<std::string, std::string> places;
    for (std::vector<Drawing>& sheet : sheets)
        for (Drawing& drawing : sheet) {
            // Names must differ across all the sheets, even in more than case, because each
            // becomes an entry of one bundle.
            if (const auto [other, isNew] = places.emplace(Engine::ToLower(drawing.name), drawing.place); !isNew)
                throw Engine::DataError(drawing.place + ": the name is taken by " + other->second);
            drawings.push_back(std::move(drawing));
        }
    return drawings;
}

std::string RenderPng(const Drawing& drawing, const Cache& cache)
{
    // The cache is told only the label and the SVG text. A change to the command shows in neither,
    // so it calls for a new label.
    return cache.Get("sprite-1", drawing.svg, [&] { return RunProgram({"rsvg-convert"}, drawing.svg); });
}

Sprite Rasterise(const Drawing& drawing, const Cache& cache)
{
    Picture picture = Picture::FromPng(RenderPng(drawing, cache));
    picture.BleedColors();
    // A border that is not all zeros marks a sliced sprite. It keeps its full area, transparent
    // edges included, while others are trimmed to what is visible.
    const bool isSliced = drawing.border != decltype(drawing.border){};
    const PixelRect part = isSliced ? picture.Bounds() : picture.VisibleBounds();
    return {std::move(picture), part};
}

bool TryPack(Cells& cells, int width, int height)
{
    stbrp_context context;
    // With as many nodes as the target is wide, the packer cannot run out of them. They must live
    // until the packing is done.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, height, nodes.data(), width);
    // The result is nonzero only if all cells fit. Either way each cell's was_packed and position
    // are set, and FillPage relies on that.
    return stbrp_pack_rects(&context, cells.data(), int(cells.size())) != 0;
}

// Places as many of the waiting cells as one page holds, and takes them out of `waiting`.
Cells FillPage(Cells& waiting)
{
    // Such a cell fits on no normal page and would keep the loop in PackDrawings going for ever.
    // It gets a page to itself, at position 0, 0.
    const auto oversized = std::ranges::find_if(waiting, [](const auto& c) { return std::max(c.w, c.h) > PageSide; });
    if (oversized != waiting.end()) {
        Cells page{{.id = oversized->id, .w = oversized->w, .h = oversized->h}};
        waiting.erase(oversized);
        return page;
    }

    double area = 0;
    int width = 0;
    // Ten cells of 100 by 100 have an area of 100000; with a tenth to spare, the root gives a
    // width of 331, so three fit in a row. The widest cell sets the lower limit, which cannot
    // exceed PageSide now that oversized cells are gone.
    for (const stbrp_rect& cell : waiting) {
        area += double(cell.w) * cell.h;
        width = std::max<int>(width, cell.w);
    }
    // About square where everything fits; the packer fills from the top, and the rest is cut off.
    if (!TryPack(waiting, std::clamp(int(std::sqrt(area * 1.1)), width, PageSide), PageSide))
        TryPack(waiting, PageSide, PageSide);

    // The flags are those of the last attempt. At least one cell fits on an empty page of full
    // size, so `waiting` shrinks with each call.
    Cells page;
    std::ranges::copy_if(waiting, std::back_inserter(page), &stbrp_rect::was_packed);
    std::erase_if(waiting, [](const stbrp_rect& cell) { return cell.was_packed; });
    return page;
}

Picture DrawPage(const Cells& cells, const std::vector<Sprite>& sprites)
{
    // The page is only as large as its cells reach, not as large as the area offered to the
    // packer.
    int width = 0, height = 0;
    for (const stbrp_rect& cell : cells) {
        width = std::max(width, cell.x + cell.w);
        height = std::max(height, cell.y + cell.h);
    }
    Picture page(width, height);
    for (const stbrp_rect& cell : cells)
        page.Stamp(sprites[cell.id].picture, sprites[cell.id].part, cell.x + Margin, cell.y + Margin, Margin);
    return page;
}

// Serves both the sprite's entry and the cache input in BuildAtlas, so a changed pivot or border
// leads to a new atlas.
Json Describe(const Drawing& drawing)
{
    return Json::Object{{"scale", drawing.scale},
                        {"size", ToJson(drawing.size)},
                        {"pivot", ToJson(drawing.pivot)},
                        {"border", ToJson(drawing.border)}};
}

FileMap PackDrawings(const std::vector<Drawing>& drawings, const std::string& pagePrefix, const Cache& cache)
{
    std::vector<Sprite> sprites(drawings.size());
    ForEachInParallel(drawings.size(), [&](std::size_t i) {
        sprites[i] = Engine::AtPlace(drawings[i].place, [&] { return Rasterise(drawings[i], cache); });
    });

    Cells waiting;
    // The id is the position in `sprites` and `drawings`, which holds however the cells are spread
    // over pages. A part 60 pixels wide takes a cell of 64, with a margin on both sides.
    for (const Sprite& sprite : sprites)
        waiting.push_back({.id = int(waiting.size()),
                           .w = stbrp_coord(sprite.part.width + 2 * Margin),
                           .h = stbrp_coord(sprite.part.height + 2 * Margin)});
    std::vector<Cells> pages;
    while (!waiting.empty())
        pages.push_back(FillPage(waiting));

    std::vector<std::string> pngs(pages.size());
    ForEachInParallel(pages.size(), [&](std::size_t i) { pngs[i] = DrawPage(pages[i], sprites).ToPng(); });

    FileMap entries;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The name without its extension is also what each sprite gives as its "texture".
        const std::string texture = Engine::Format("{0}page{1}", pagePrefix, i);
        entries[texture + ".png"] = std::move(pngs[i]);
        for (const stbrp_rect& cell : pages[i]) {
            const Drawing& drawing = drawings[cell.id];
            const PixelRect& part = sprites[cell.id].part;
            Json description = Describe(drawing);
            description.Set("texture", texture);
            // The margin is left out: a cell at x 10 gives a rect that starts at 12 and is as wide
            // as the part.
            description.Set("rect", Json::Array{cell.x + Margin, cell.y + Margin, part.width, part.height});
            // The trimmed offset is turned from pixels into the drawing's units: 30 pixels at
            // scale 2 are 15.
            description.Set("trim", Json::Array{part.x / drawing.scale, part.y / drawing.scale});
            entries[drawing.name + ".sprite"] = description.Dump();
        }
    }
    return entries;
}

} // namespace

FileMap BuildAtlas(const std::vector<Path>& sheets, const Path& commonSheet, const std::string& pagePrefix,
                   const Cache& cache)
{
    const std::vector<Drawing> drawings = ReadDrawings(sheets, commonSheet);
    // All that shapes the pages goes into the input: the prefix and each drawing's name,
    // description and SVG text. When one drawing changes, the atlas is packed anew, but RenderPng
    // can still take the others from the cache.
    std::string input = pagePrefix;
    for (const Drawing& drawing : drawings)
        input += drawing.name + Describe(drawing).Dump() + drawing.svg;
    return cache.GetFiles("atlas-1", input, [&] { return PackDrawings(drawings, pagePrefix, cache); });
}

std::string BuildPicture(const std::vector<Path>& sheets, const Path& commonSheet, std::string_view name,
                         const Cache& cache)
{
    const std::vector<Drawing> drawings = ReadDrawings(sheets, commonSheet);
    // The name must match exactly, in case too. The picture comes back as rendered, neither
    // trimmed nor given a margin.
    const auto drawing = std::ranges::find(drawings, name, &Drawing::name);
    return drawing == drawings.end() ? std::string() : RenderPng(*drawing, cache);
}

} // namespace Pack
