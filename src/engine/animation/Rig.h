#pragma once

#include "engine/animation/Track.h"
#include "engine/render/assets/Sprite.h"

#include <string>
#include <vector>

namespace Engine {

// The bones, pictures and animations of a creature; docs/content.md has the format. Its measures are those of the
// drawing: canvas units, y down, degrees clockwise.
class Rig : public Asset {
public:
    struct Bone {
        std::string name;
        int parent = -1; // always before its children
        Vector2 joint{0};
    };

    struct Slot {
        std::string name;
        int bone = 0;
        std::vector<std::shared_ptr<Sprite>> displays;
        int display = 0; // -1 shows nothing
        Vector2 offset{0};
        Color color;
        Blend blend = Blend::Alpha;
    };

    struct BoneTracks {
        Track move;
        Track rotate;
        Track scale;
        float phase = 0;
    };

    struct SlotTracks {
        Track display;
        Track alpha;
    };

    struct Animation {
        std::string name;
        float duration = 1;
        int plays = 1;                 // 0 is for ever
        Track alpha;                   // of the whole rig
        std::vector<BoneTracks> bones; // one for each of the rig's
        std::vector<SlotTracks> slots;
    };

    static constexpr std::string_view Extension = ".rig";
    static std::shared_ptr<Rig> Load(AssetSource source);
    static std::shared_ptr<Rig> FromJson(const Json& description);

    const std::vector<Bone>& Bones() const { return m_Bones; }
    const std::vector<Slot>& Slots() const { return m_Slots; }
    const std::vector<Animation>& Animations() const { return m_Animations; }

    // -1 or null when there is none of that name.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;

private:
    Bone ReadBone(const Json& description) const;
    Slot ReadSlot(const Json& description) const;
    Animation ReadAnimation(const std::string& name, const Json& description) const;

    std::vector<Bone> m_Bones;
    std::vector<Slot> m_Slots;
    std::vector<Animation> m_Animations;
};

} // namespace Engine
