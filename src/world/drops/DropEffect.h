#pragma once

#include "engine/scene/SceneObject.h"

#include <memory>

namespace Engine {
class Sprite;
}

namespace Framework {
class SceneObjectPool;
}

namespace Client {

class ClientChip;
class ClientItem;
class Role;
enum class WeaponKind;

// What falls out of a beaten monster or an opened box. The pieces hop, rest and fly to the machine, or gold to the
// money icon; when the last has arrived the drop pays, once.
class DropEffect {
public:
    // The glow of an item, by quality.
    enum class WeaponsEffe { Scene_wupin_lvse = 1, Scene_wupin_lanse, Scene_wupin_zise, Scene_wupin_chengse };

    // The children of `dropGroup` are the templates of the pieces.
    static void Init(Engine::Transform* dropGroup);

    static void DropGold(Vector3 pos, int money, int maxCount);
    static void DropChip(std::shared_ptr<ClientChip> dropChip, Vector3 pos, int count);
    // `dropHp` is a share of the maximum.
    static void DropHp(Vector3 pos, float dropHp);
    static void DropBox(Vector3 pos, int boxId);
    static void DropItem(std::shared_ptr<ClientItem> item, Vector3 pos, int count);
    static void DropBullet(Vector3 pos, WeaponKind wk, int bulletCount);
    static void DropHammer(Vector3 pos);

    static std::shared_ptr<Engine::Sprite> GetDropBulletSprite(WeaponKind wk);
    static void HideEffeAll(Engine::SceneObject& go);
    static void GetEffe(Engine::SceneObject& go, int Quality);

    struct Drop {
        std::shared_ptr<Framework::SceneObjectPool> pool;
        float stopTime; // seconds of rest before the flight
        Vector3 pos;
        int dropCount = 1;
        std::weak_ptr<Role> role;
        float flySpeed = 1; // world units a frame
        std::function<void(Engine::SceneObject&)> onBegin;
        std::function<void()> onEnd;
        Engine::Ref<Engine::Transform> target; // on the canvas; it comes before the role
    };

    // Runs on the scheduler's object, so that it outlasts whatever caused it.
    static Engine::RoutineHandle StartDrop(Drop drop);

private:
    static Engine::Routine OnStartDrop(Drop drop);
};

} // namespace Client
