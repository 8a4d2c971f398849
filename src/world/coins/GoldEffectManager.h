#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>

// Bursts of pooled coins that pop up one after another and fly to a target in an arc.
namespace Client::GoldEffectManager {

inline constexpr const char* PoolName = "GoldPool";

// How many more coins may start now.
int MaxCount();

// Before the first burst. The template has a `GoldEffect`.
void InitEffect(Engine::SceneObject* coinTemplate);

// Coins beyond `MaxCount` are left out. `func` is called when the last coin has arrived, and so never for a burst
// without any. A null parent is the canvas; positions and `range` are in world units.
void PlayEffect(Engine::Transform* parent, Vector3 startPos, Vector3 targetPos, float moveSpeed, int count, float range,
                float startScale, float endScale, std::function<void(int)> func, int userdata);

} // namespace Client::GoldEffectManager
