#pragma once

#include "engine/core/text/Json.h"
#include "engine/render/Vertex.h"
#include "engine/render/assets/Texture.h"

#include <vector>

namespace Engine {

// A named part of a texture. Its measures are canvas units, with y up.
class Sprite : public Asset {
public:
    static constexpr float UnitsPerWorldUnit = 50;

    // The edges that keep their size when the sprite is sliced.
    struct Borders {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;

        bool operator==(const Borders&) const = default;
    };

    static constexpr std::string_view Extension = ".sprite";
    static std::shared_ptr<Sprite> Load(AssetSource source);
    // The packer's description of a sprite on `page`.
    static std::shared_ptr<Sprite> FromJson(const Json& description, std::shared_ptr<Texture> page);
    // The whole texture at one pixel a unit, with the pivot in the middle.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }

    // As it was drawn, empty margins included.
    Vector2 Size() const { return m_Frame.Size(); }
    // The same rectangle, around the pivot.
    const Rect& Frame() const { return m_Frame; }
    // The part of the frame that has pixels, and where they lie in the texture.
    const Rect& Trimmed() const { return m_Trimmed; }
    const Rect& Uv() const { return m_Uv; }
    const Borders& Border() const { return m_Border; }
    bool HasBorder() const { return m_Border != Borders{}; }

    // Where the trimmed part lies when the frame is stretched over `area`.
    Rect TrimmedIn(const Rect& area) const;
    // With the frame stretched over `area`.
    Quad Stretched(const Rect& area, Color32 color) const { return MakeQuad(TrimmedIn(area), m_Uv, color); }
    // Appends up to nine quads that cover `area`. The borders are `borderScale` times their size, and shrink
    // where `area` has no room for them.
    void AppendSliced(std::vector<Vertex>& quads, const Rect& area, Color32 color, float borderScale = 1,
                      bool fillCenter = true) const;

private:
    std::shared_ptr<Texture> m_Texture;
    Rect m_Frame;
    Rect m_Trimmed;
    Rect m_Uv;
    Borders m_Border;
};

} // namespace Engine
