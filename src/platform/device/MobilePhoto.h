#pragma once

#include "engine/scene/Component.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {
class Texture;
}

// The player's avatar: the picture that was picked on the device, its cached copy, and its upload.
class MobilePhoto : public Engine::Component {
public:
    static std::filesystem::path GetImagePath();
    static std::filesystem::path GetCachePath();

    // The picked picture becomes the cached one. A failure throws, and leaves the old one in place.
    static void CacheIcon();
    // Null when none is cached.
    static std::shared_ptr<Engine::Texture> LoadHead();
    // A PNG or JPEG file. A failure is logged and gives an empty texture.
    static std::shared_ptr<Engine::Texture> LoadTexture(const std::filesystem::path& path);

    // Posts the picture to the avatar server, if the settings name one, and does not wait for the answer.
    static void UploadHead(const std::string& data, std::string path);
    // Of the last upload.
    static const std::string& picPath();
    static const std::shared_ptr<Engine::Texture>& textureHead();
};
