#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Engine {

// How to draw a glyph, in pixels.
struct GlyphRequest {
    char32_t character;
    float size;
    float shift = 0; // of the pen to the right, less than a pixel
    float thickening = 0;
    float outline = 0; // above 0: a band this far to either side of the glyph's edge, instead of the glyph
    bool isSlanted = false;
};

// A byte of coverage a pixel, rows from the bottom up. Its lower left corner is measured from the pen.
struct GlyphBitmap {
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

// A font file. Measures are in ems.
class Typeface {
public:
    // The built-in file of that name, opened once a run. Throws a DataError when it is missing or damaged.
    static const std::shared_ptr<Typeface>& Builtin(const std::string& fileName);

    explicit Typeface(std::string bytes);

    bool IsBold() const;
    bool Has(char32_t character) { return Find(character).index != 0; }
    float Advance(char32_t character) { return Find(character).advance; }
    float Kerning(char32_t left, char32_t right);

    // Empty for a blank glyph.
    GlyphBitmap Rasterize(const GlyphRequest& request);

private:
    struct Metrics {
        unsigned index = 0;
        float advance = 0;
    };

    const Metrics& Find(char32_t character);

    std::string m_Bytes;
    std::shared_ptr<FT_LibraryRec_> m_Library;
    std::shared_ptr<FT_FaceRec_> m_Face;
    std::unordered_map<char32_t, Metrics> m_Metrics;
};

} // namespace Engine
