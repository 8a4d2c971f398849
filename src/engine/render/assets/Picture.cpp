/*
 * Decodes PNG and JPEG bytes into RGBA pixels, and crops, flips and encodes such pixels. Decoding
 * goes through `SizeOf` first, which checks the signature and the size limits, so that memory is
 * reserved only for dimensions within them. PNG data then goes to libpng and JPEG data to stb. Bad
 * input ends in a DataError, a failed encoding in a runtime_error.
 */
#include "engine/render/assets/Picture.h"

#include "engine/core/Files.h"
#include "engine/core/math/Math.h"
#include "engine/core/text/Json.h"

#include <cstring>

#include <png.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace Engine {

namespace {

constexpr int Channels = 4;
constexpr std::string_view PngSignature = "\x89PNG";
// A damaged header must not make us ask for gigabytes.
constexpr int LargestSide = 8192;

const stbi_uc* Data(std::string_view bytes)
{
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

// libpng writes straight into the picture. stb would touch three times the memory, and for an atlas page getting that
// from the system takes longer than the decoding.
Picture DecodePng(std::string_view bytes, int width, int height)
{
    // The buffer is made for the size that stb reported, while libpng writes by the size it reads
    // itself. The two must agree before `png_image_finish_read`, or it would write outside the
    // buffer.
    Picture picture = Picture::Filled(width, height, {});
    png_image file{.version = PNG_IMAGE_VERSION};
    const bool hasHeader = png_image_begin_read_from_memory(&file, bytes.data(), bytes.size()) &&
                           std::cmp_equal(file.width, width) && std::cmp_equal(file.height, height);
    // Set after the header is read, because that call fills in the file's own format. libpng then
    // converts whatever the file holds to four bytes a pixel; the row stride of 0 means tightly
    // packed rows.
    file.format = PNG_FORMAT_RGBA;
    const bool isWhole = hasHeader && png_image_finish_read(&file, nullptr, picture.pixels.data(), 0, nullptr);
    // Comes before the throw, so a failed read releases libpng's state too.
    png_image_free(&file);
    if (!isWhole)
        throw DataError("the picture is damaged");
    return picture;
}

} // namespace

Picture Picture::Filled(int width, int height, Color32 color)
{
    return {width, height, std::vector(static_cast<std::size_t>(width) * height, color)};
}

std::pair<int, int> Picture::SizeOf(std::string_view bytes)
{
    int width = 0, height = 0;
    // stb recognises more formats than these two, so the signatures are compared first.
    const bool isKnownFormat = bytes.starts_with(PngSignature) || bytes.starts_with("\xff\xd8");
    if (!isKnownFormat || !stbi_info_from_memory(Data(bytes), Saturate(std::ssize(bytes)), &width, &height, nullptr))
        throw DataError("not a PNG or JPEG picture");
    if (std::min(width, height) < 1 || std::max(width, height) > LargestSide)
        throw DataError("a picture cannot be " + std::to_string(width) + " x " + std::to_string(height) + " pixels");
    return {width, height};
}

Picture Picture::Decode(std::string_view bytes)
{
    auto [width, height] = SizeOf(bytes);
    if (bytes.starts_with(PngSignature))
        return DecodePng(bytes, width, height);
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(Data(bytes), Saturate(std::ssize(bytes)), &width, &height, nullptr, Channels),
        stbi_image_free);
    if (!decoded)
        throw DataError("the picture is damaged");
    Picture picture = Filled(width, height, {});
    // The copy relies on a Color32 being four bytes in the order r, g, b, a, as stb delivers them.
    std::memcpy(picture.pixels.data(), decoded.get(), picture.pixels.size() * Channels);
    return picture;
}

// The area must lie inside the picture. `At` checks only the combined index, so an x beyond the
// right edge would read from the next row.
Picture Picture::Cropped(int left, int top, int cropWidth, int cropHeight) const
{
    Picture part = Filled(cropWidth, cropHeight, {});
    for (int y = 0; y < cropHeight; ++y)
        for (int x = 0; x < cropWidth; ++x)
            part.At(x, y) = At(left + x, top + y);
    return part;
}

void Picture::FlipRows()
{
    // Rows swap in pairs from the outside in. With a height of 5, rows 0 and 4 and rows 1 and 3
    // change places, and row 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
}

std::string Picture::EncodePng() const
{
    std::string bytes;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &bytes, width, height, Channels, pixels.data(), width * Channels))
        throw std::runtime_error("the picture could not be encoded");
    return bytes;
}

void Picture::SavePng(const std::filesystem::path& path) const
{
    Files::Write(path, EncodePng());
}

} // namespace Engine
