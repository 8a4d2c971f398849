#pragma once

#include "engine/animation/AnimationState.h"
#include "engine/core/Event.h"
#include "engine/render/Renderer.h"

#include <functional>
#include <optional>

namespace Engine {

class BoneFollower;

// A rig on an object: it plays the rig's animations and draws it in the world. Unflipped, it faces left.
class Armature : public Renderer {
public:
    // One picture of the posed rig, in the object's space.
    struct Piece {
        const Sprite& sprite;
        Quad quad;
        Blend blend;
    };

    const std::shared_ptr<Rig>& GetRig() const { return m_Rig; }
    void SetRig(std::shared_ptr<Rig> rig);

    // Plays it now and in every copy. Throws a DataError for a name that is neither known nor empty.
    void SetFirstAnimation(std::string name);

    bool HasAnimation(std::string_view name) const { return m_Rig && m_Rig->FindAnimation(name); }
    // Blends over from what `Play` started before; other groups go on. A negative count means the animation's own,
    // and 0 for ever. An endless animation that is playing already just goes on. Null for an unknown name.
    std::shared_ptr<AnimationState> Play(std::string_view name, int plays = -1);
    // Replaces only the states of the same layer and group, and is added to the others.
    std::shared_ptr<AnimationState> FadeIn(std::string_view name, float fadeSeconds, int plays, int layer,
                                           std::string_view group);
    std::shared_ptr<AnimationState> GetState(std::string_view name) const;

    bool FlipX() const { return m_FlipX; }
    void SetFlipX(bool flip) { m_FlipX = flip; }
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }

    // Slots and bones go by their index in the rig.
    int DisplayIndex(int slot) const { return m_Displays.at(slot); }
    void SetDisplayIndex(int slot, int display) { m_Displays.at(slot) = display; }
    // Added to the animations: in the object's units, y up, along the axes of the bone's parent.
    Vector2 BoneOffset(int bone) const { return m_Offsets.at(bone); }
    void SetBoneOffset(int bone, Vector2 offset) { m_Offsets.at(bone) = offset; }

    // From the bone's own space, with its joint at the origin, to the object's.
    glm::mat3 BoneMatrix(int bone) const;
    // They follow every frame; this is for whoever needs them right after changing the pose.
    void PlaceFollowers() const;

    // Leaves the drawing to an `ArmatureGraphic`, and measures in canvas units.
    void MoveToCanvas() { m_IsOnCanvas = true; }
    // Back to front.
    void ForEachPiece(const std::function<void(const Piece&)>& visit) const;
    Bounds GetBounds() const override;

    // An animation has ended its last play.
    Event<const AnimationState&> onComplete;

    void OnAdded() override;
    void OnEnable() override;
    // "rig", "animation" (played from the start), "flipX", "color".
    void DescribeFields(FieldList& fields) override;

    // For the frame loop.
    static void AdvanceAll(float deltaTime);

private:
    friend class BoneFollower;

    void Submit(DrawList& list) override;
    void Advance(float deltaTime);
    // These two work in the drawing's units with y up.
    glm::mat3 LocalMatrix(int bone) const;
    glm::mat3 RootMatrix() const;
    float UnitScale() const { return m_IsOnCanvas ? 1 : 1 / Sprite::UnitsPerWorldUnit; }
    const Sprite* Shown(int slot) const;
    float Alpha(int slot) const;

    std::shared_ptr<Rig> m_Rig;
    std::string m_FirstAnimation;
    std::vector<std::shared_ptr<AnimationState>> m_States; // oldest first
    std::vector<int> m_Displays;
    std::vector<Vector2> m_Offsets;
    std::vector<Ref<BoneFollower>> m_Followers;
    Color m_Color;
    bool m_FlipX = false;
    bool m_IsOnCanvas = false;
    bool m_IsListed = false;
};

// Keeps a child of an armature's object on one of its bones. Field: "bone".
class BoneFollower : public Behaviour {
public:
    void OnAdded() override;
    void DescribeFields(FieldList& fields) override;

private:
    friend class Armature;

    void Place(const Armature& armature) const;

    std::string m_BoneName;
    int m_Bone = -1;
};

} // namespace Engine
