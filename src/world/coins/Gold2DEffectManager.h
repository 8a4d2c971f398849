#pragma once

#include "world/GO.h"

// Bursts of spinning coins that fly to a target in a straight line. A null parent is the canvas.
namespace Client::Gold2DEffectManager {

// How many more coins may start now.
int MaxCount();

// A coin that plays a clip of the `AnimationManager`.
GO* PlayGold(Engine::Transform* parent, const std::string& clipName, float speed);

// The coins start spread along their line of flight, up to `range` from `startPos`. Those beyond `MaxCount` are left
// out.
void PlayEffect(Engine::Transform* parent, const std::string& clipName, float delay, Vector3 startPos, Vector3 endPos,
                float moveSpeed, int count, float range, float startScale, int userdata);

// One coin, from its making to its destruction.
Engine::Routine OnStartPlay(Engine::Ref<Engine::Transform> parent, std::string clipName, float delay, Vector3 startPos,
                            Vector3 endPos, float startScale, float moveSpeed);

} // namespace Client::Gold2DEffectManager
