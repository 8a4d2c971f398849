/*
 * Keeps sprite clips in one list by name and fills them from bundles. The two forms of Load take
 * named sprites or a whole bundle, and LoadNumbered takes a numbered series from an atlas. A name
 * that is already in the list is not loaded again until Release or ReleaseAll removes it.
 */
#include "world/frames/AnimationManager.h"

#include "engine/core/RunLocal.h"
#include "engine/core/text/Format.h"
#include "engine/core/text/Strings.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/services/bundles/Bundle.h"
#include "framework/resources/ResourceManager.h"
#include "world/frames/SpriteAnimation.h"

#include <unordered_map>

namespace Client {

namespace {

Engine::RunLocal<std::unordered_map<std::string, std::shared_ptr<SpriteClip>>> s_ClipList;

// A clip whose bundle fails is cached too, without frames.
void LoadFromBundle(SpriteClip clip, const std::string& abName,
                    const std::function<void(SpriteClip&, Engine::Bundle&)>& takeFrames)
{
    // The first clip of a name wins: a later Load with another speed or loop changes nothing.
    if (AnimationManager::IsExist(clip.Name))
        return;
    auto& resources = Framework::ResourceManager::Instance();
    if (const auto bundle = resources.LoadAssetBundle(abName)) {
        takeFrames(clip, *bundle);
        // Only after takeFrames has filled the clip from the bundle.
        resources.Unload(abName, false);
    }
    AnimationManager::Add(std::move(clip));
}

} // namespace

void AnimationManager::Load(const std::string& clipName, float speed, int loop, const std::string& abName,
                            const std::vector<std::string>& spriteNames)
{
    LoadFromBundle({clipName, speed, loop}, abName, [&](SpriteClip& clip, Engine::Bundle& bundle) {
        for (const std::string& name : spriteNames)
            clip.Frame.push_back(bundle.Load<Engine::Sprite>(name));
    });
}

void AnimationManager::Load(const std::string& clipName, float speed, int loop, const std::string& abName)
{
    LoadFromBundle({clipName, speed, loop}, abName,
                   [](SpriteClip& clip, Engine::Bundle& bundle) { clip.Frame = bundle.LoadAll<Engine::Sprite>(); });
}

// Frames are numbered from 0 without gaps. Unlike Load, this caches nothing when the atlas or the
// first frame is missing, so a later call tries again.
void AnimationManager::LoadNumbered(const std::string& clipName, float speed, int loop, const std::string& atlasName)
{
    // The atlas is part of the key, so that clips of the same name in two atlases stay apart.
    // GetClip and Release need this full name.
    const std::string cachedName = NumberedName(atlasName, clipName);
    if (IsExist(cachedName))
        return;
    // From the bundle itself: the frame after the last is no missing asset.
    const auto atlas =
        Framework::ResourceManager::Instance().LoadAssetBundle("game_quorra/atlas/" + Engine::ToLower(atlasName));
    if (!atlas)
        return;
    SpriteClip clip(cachedName, speed, loop);
    // The number of frames so far is the number of the next one. With walk_0 to walk_2 in the
    // atlas, walk_3 comes back null and the clip has three frames.
    while (auto sprite = atlas->Load<Engine::Sprite>(Engine::Format("{0}_{1}", clipName, clip.Frame.size())))
        clip.Frame.push_back(std::move(sprite));
    if (!clip.Frame.empty())
        Add(std::move(clip));
}

std::string AnimationManager::NumberedName(std::string_view atlasName, std::string_view clipName)
{
    return Engine::Format("{0}/{1}", atlasName, clipName);
}

void AnimationManager::Add(SpriteClip clip)
{
    auto shared = std::make_shared<SpriteClip>(std::move(clip));
    // The list leaves an existing entry in place, so a second clip of the same name is dropped.
    s_ClipList->emplace(shared->Name, shared);
}

std::shared_ptr<SpriteClip> AnimationManager::GetClip(const std::string& clipName)
{
    const auto found = s_ClipList->find(clipName);
    return found == s_ClipList->end() ? nullptr : found->second;
}

// Makes a new object on each call and passes the clip on by name. Nothing is loaded here.
Engine::SceneObject* AnimationManager::Play(const std::string& clipName, int maxLoop, float speed)
{
    Engine::SceneObject* object = Engine::SceneObject::Create(clipName);
    object->AddComponent<Engine::SpriteRenderer>();
    object->AddComponent<SpriteAnimation>()->Play(clipName, maxLoop, speed, nullptr);
    object->SetLayer(Engine::Layers::FromName("Fish3D"));
    return object;
}

void AnimationManager::Release(const std::string& clipName)
{
    // This shared pointer keeps the clip, and the name used as the key, alive while its entry is
    // erased.
    if (const auto clip = GetClip(clipName)) {
        clip->Relaese();
        s_ClipList->erase(clip->Name);
    }
}

void AnimationManager::ReleaseAll()
{
    // The list is emptied before the first clip is released, so GetClip finds none of them from
    // then on.
    for (const auto& [name, clip] : std::exchange(*s_ClipList, {}))
        clip->Relaese();
}

} // namespace Client
