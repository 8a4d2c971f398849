#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/enums/GameEnums.h"

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {
class ScrollRect;
class Sprite;
} // namespace Engine

namespace Framework {
class AutoDestroy;
}

class GameCamera;

namespace Client {

class Role;

// Small functions that the whole game shares. An effect named "" or "0" is no effect.
namespace Global {

inline constexpr std::string_view EffectsBundle = "game_quorra/prefab/effects.vbund";
inline constexpr std::string_view UIEffectsBundle = "game_quorra/prefab/uieffects.vbund";
inline constexpr std::string_view MapBundle = "game_quorra/prefab/map.vbund";

// Sprites and scene objects. Whatever is missing gives null.

std::shared_ptr<Engine::Sprite> LoadSprite(std::string_view atlasName, std::string_view resName);
std::shared_ptr<Engine::Sprite> GetNationSprite(Nation country);
void SetChildSprite(Engine::SceneObject* object, std::string_view childName, std::shared_ptr<Engine::Sprite> sprite);

// A copy of the template, named `assetName`. A missing template is logged.
Engine::SceneObject* InstantiateGo(std::string_view abName, std::string_view assetName);
// The same, under `parent` or else the canvas.
Engine::SceneObject* CreateUI(std::string_view abName, std::string_view assetName, Engine::Transform* parent = nullptr);
void SetRecursiveLayer(Engine::Transform* transform, int layer);
void ShowEffect(Engine::Transform* effect, bool show);
void DestroyGo(Engine::SceneObject* object);
// Follows first children only.
Engine::Transform* FindAllChild(Engine::Transform* parent, std::string_view name);

Engine::SceneObject* GetBulletGroup();
Engine::SceneObject* GetRoleGroup();
GameCamera* GetCamera2D();

// New objects that play frame animations in the world and in the interface.
Engine::SceneObject* CreateFrameObject(std::string name);
Engine::SceneObject* CreateUIFrameObject(std::string name);

template <class T>
T* BindModel(Engine::SceneObject* object)
{
    return object ? object->AddComponent<T>() : nullptr;
}

template <class T>
T* CreateModel(std::string_view abName, std::string_view assetName)
{
    return BindModel<T>(InstantiateGo(abName, assetName));
}

template <class T>
T* CreateUIModel(std::string_view abName, std::string_view assetName)
{
    return CreateModel<T>(abName, assetName);
}

template <class T>
T* CreateModel(std::string name)
{
    return BindModel<T>(CreateFrameObject(std::move(name)));
}

template <class T>
T* CreateUIModel(std::string name)
{
    return BindModel<T>(CreateUIFrameObject(std::move(name)));
}

// Effects

using EffectCompleted = std::function<void(Framework::AutoDestroy&)>;
// As `destroyDelay`: the effect's own AutoDestroy ends it, and then calls `onCompleted`.
inline constexpr float OwnLifetime = -1;

// Under the bullet group.
Engine::SceneObject* PlayEffect(std::string_view abName, std::string_view assetName, Vector3 pos);
Engine::SceneObject* PlayEffect(std::string_view assetName, Vector3 pos, float destroyDelay = OwnLifetime,
                                Engine::Transform* parent = nullptr, EffectCompleted onCompleted = {});
void PlayDelayEffect(float delay, std::string assetName, Vector3 pos, float destroyDelay = OwnLifetime,
                     EffectCompleted onCompleted = {});
// Plays the effect now and calls `action` after `delay` seconds, with the effect if it is still there. The call
// comes even when whoever asked for it is gone.
void PlayBirthEffect(Vector3 pos, std::string_view effectName, float delay,
                     std::function<void(Engine::SceneObject*)> action);
Engine::SceneObject* PlayUIEffect(Engine::Transform* parent, Vector3 localPos, std::string_view assetName);
// Logs an effect that would stay for ever.
Framework::AutoDestroy* TestAutoDestroy(Engine::SceneObject* effect);

// Sound, numbers and geometry

void PlaySound(int audioId);

// Whether a draw from 0 to 99 exceeds `value`.
bool RandomGreaterThan(int value);
// Angles are degrees: 0 points right, 90 up.
Vector3 RandomCirclePos(Vector3 pos, float minRadius, float maxRadius, float minAngle, float maxAngle);
// On the half ring in front, widened by 10 degrees at each end.
Vector3 RandomCirclePos(Vector3 pos, float minRadius, float maxRadius, Vector3 faceDir);
Vector3 CalcCircle(Vector3 pos, float radian, float radius);
// Degrees.
float AngleSigned(Vector3 from, Vector3 to, Vector3 axis);
int Clamp(int value, int min, int max);
float Clamp(float value, float min, float max);
float CalcTotalValue(std::span<const float> values);
// "10000", "23.5K", "10M".
std::string ConvertNumber(int money);

// Scrolls item `cur` of `max` to the top of a view that shows `pageSize` of them.
void SetVerticalPosition(Engine::ScrollRect& scroll, int cur, int max, int pageSize);

// Nothing for a role that is dead or has no model.
std::optional<float> DistanceOfLiveRole(const Role& role, Vector3 targetPos);

// The nearest live role in a list of pointers to roles; the first of equals.
template <class List>
auto* FindNearNpc(Vector3 targetPos, const List& npcs, float& curDistance, const Role* ignoreNpc = nullptr)
{
    decltype(std::to_address(*npcs.begin())) nearest = nullptr;
    curDistance = std::numeric_limits<float>::max();
    for (const auto& npc : npcs) {
        if (!npc || std::to_address(npc) == ignoreNpc)
            continue;
        if (const auto distance = DistanceOfLiveRole(*npc, targetPos); distance && *distance < curDistance) {
            curDistance = *distance;
            nearest = std::to_address(npc);
        }
    }
    return nearest;
}

// Analytics. A failure is logged and never reaches the caller.

void AnalyticsEvent(const std::string& eventId, const std::string& eventName);
void AnalyticsEvent(const std::string& eventId, const std::string& eventName, int value);
void AnalyticsStartLevel(const std::string& level);
// Code 0 is a finished level.
void AnalyticsOutLevel(const std::string& level, int code);

} // namespace Global

} // namespace Client
