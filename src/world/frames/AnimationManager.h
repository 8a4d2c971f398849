#pragma once

#include "world/frames/SpriteClip.h"

namespace Engine {
class SceneObject;
}

namespace Client {

// The sprite clips of the run, by name. Loading a name that is there already does nothing.
class AnimationManager {
public:
    static void Load(const std::string& clipName, float speed, int loop, const std::string& abName,
                     const std::vector<std::string>& spriteNames);
    // All sprites of the bundle, in its order.
    static void Load(const std::string& clipName, float speed, int loop, const std::string& abName);
    // The sprites "<clipName>_0", "<clipName>_1", ... of an atlas, which stays open for its other users. Atlases may
    // use the same clip names, so the clip is cached as `NumberedName`. Without such a sprite there is no clip.
    static void LoadNumbered(const std::string& clipName, float speed, int loop, const std::string& atlasName);
    static std::string NumberedName(std::string_view atlasName, std::string_view clipName);

    static void Add(SpriteClip clip);

    static bool IsExist(const std::string& clipName) { return GetClip(clipName) != nullptr; }
    static std::shared_ptr<SpriteClip> GetClip(const std::string& clipName);
    // A new object that shows the clip.
    static Engine::SceneObject* Play(const std::string& clipName, int maxLoop, float speed);

    static void Release(const std::string& clipName);
    static void ReleaseAll();
};

} // namespace Client
