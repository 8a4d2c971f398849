/*
 * Builds an empty clip, turning its speed into seconds a frame, and finds its sprites by name.
 */
#include "world/frames/SpriteClip.h"

#include "engine/render/assets/Sprite.h"

namespace Client {

// A speed of 10 gives 0.1 seconds; 0 avoids the division.
SpriteClip::SpriteClip(std::string name, float speed, int loop)
    : Name(std::move(name)), Interval(speed == 0 ? 0 : 1 / speed), Loop(loop < 0 ? Engine::MaxInt : loop)
{}

std::shared_ptr<Engine::Sprite> SpriteClip::GetSprite(std::string_view spriteName) const
{
    for (const auto& sprite : Frame)
        if (sprite && sprite->Name() == spriteName)
            return sprite;
    return nullptr;
}

} // namespace Client
