/*
 * Gives post effects their drawing and temporary textures by way of the shared Painter.
 */
#include "engine/render/post/PostEffect.h"

#include "engine/render/pipeline/Painter.h"

namespace Engine {

void Blit(const Texture& source, Texture& destination, const Material* material, int pass)
{
    if (!Graphics::IsAvailable())
        return;
    Painter& painter = Painter::Instance();
    painter.SetTarget(&destination);
    // Blending is off, so old pixels don't show through. The painter's target remains
    // `destination` afterwards.
    painter.PaintTexture(source, Rect::FromCorners({}, destination.Size()), material, pass, false);
}

std::shared_ptr<Texture> TemporaryTexture(int width, int height)
{
    return Painter::Instance().TemporaryTexture(width, height);
}

} // namespace Engine
