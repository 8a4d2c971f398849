#pragma once

#include "engine/render/assets/Material.h"
#include "engine/render/assets/Texture.h"
#include "engine/scene/Component.h"

namespace Engine {

// Changes the picture of the camera on its object while it is enabled; several apply in the order of adding.
class PostEffect : public Behaviour {
public:
    // Whether the device can run them. Every OpenGL ES 3 device can, and a run without one just draws nothing.
    static bool IsSupported() { return true; }

    // Both are as large as the camera's viewport.
    virtual void Apply(const Texture& source, Texture& destination) = 0;
};

// For `PostEffect::Apply`: replaces all of `destination` by `source`, filtered bilinearly, through one pass of the
// material's shader.
void Blit(const Texture& source, Texture& destination, const Material* material = nullptr, int pass = 0);

// A texture of unknown content from a pool, to which it returns when the pointer is dropped.
std::shared_ptr<Texture> TemporaryTexture(int width, int height);

} // namespace Engine
