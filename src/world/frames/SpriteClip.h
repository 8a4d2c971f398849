#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Client {

// Sprites to show one after another.
struct SpriteClip {
    // `speed` is frames a second; a negative `loop` is for ever.
    SpriteClip(std::string name, float speed, int loop);

    // Null when no frame has that name.
    std::shared_ptr<Engine::Sprite> GetSprite(std::string_view spriteName) const;
    void Relaese() { Frame.clear(); }

    std::string Name;
    std::vector<std::shared_ptr<Engine::Sprite>> Frame;
    float Interval; // seconds a frame
    int Loop;
};

} // namespace Client
