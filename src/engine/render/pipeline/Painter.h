#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/assets/Texture.h"

namespace Engine {

// Hands draw lists to the graphics device, and keeps what that takes.
class Painter {
public:
    static Painter& Instance();

    Painter();

    // How many textures a batch had best use on this device.
    static int TexturesPerBatch();

    // Null is the window. The target's lower left corner stands at `origin` of the screen.
    void SetTarget(const Texture* target, Vector2 origin = {});
    void Clear(Color color, const std::optional<Rect>& area = {});
    void Paint(const DrawList& list, int pass = 0, bool blends = true);
    // Stretches a whole texture over an area of the screen.
    void PaintTexture(const Texture& source, const Rect& area, const Material* material, int pass, bool blends);

    std::shared_ptr<Texture> TemporaryTexture(int width, int height);

    // Gives back temporary textures that the frame did not use, and returns the frame's counts.
    Graphics::Statistics EndFrame();

private:
    struct Temporary {
        std::shared_ptr<Texture> texture;
        bool wasUsed;
    };

    Gpu::Program& PlainProgram(int textureCount);
    Gpu::Program& Prepare(const DrawList::Batch& batch, int pass, bool usesMipmaps);
    void Bind(const Texture* texture, int unit, bool usesMipmaps) const;
    Rect OnTarget(const Rect& screenArea) const;

    Texture m_White{1, 1};
    std::array<std::optional<Gpu::Program>, DrawList::MaxTextures> m_PlainPrograms;
    std::vector<Temporary> m_Temporaries;
    DrawList m_QuadList;
    Vector2 m_TargetOrigin{0};
    Graphics::Statistics m_Statistics;
};

} // namespace Engine
