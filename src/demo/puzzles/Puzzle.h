#pragma once

#include "engine/render/assets/Texture.h"
#include "engine/scene/SceneObject.h"

// A jigsaw piece with a `BoxCollider2D`. It belongs where it stands at its start.
class Puzzle : public Engine::Behaviour {
public:
    // The messages to its parent: it is about to be picked up, and it has snapped into its place.
    static constexpr std::string_view PickMessage = "SetIsMoveFale";
    static constexpr std::string_view FinishMessage = "IsFinish";

    void Play() { isPlay = true; }
    bool IsPlaying() const { return isPlay; }
    // Puts it down where it is.
    void IsMoveFalse();
    // It snaps in when it is let go nearer than this to its place.
    void SetRange(float x, float y) { range = {x, y}; }
    void SetTexture(const std::shared_ptr<Engine::Texture>& /*tex*/) {}

    void Start() override { finishPos = GetTransform()->LocalPosition(); }
    void Update() override;
    void DescribeFields(Engine::FieldList& fields) override;

private:
    bool IsUnder(Vector2 point) const;
    void SnapIfNear();
    void TellParent(std::string_view message) const;

    Vector2 offsetPos{0}; // from the pointer
    Vector3 finishPos{0};
    Vector2 range{0};
    float z = 0; // before it was picked up
    bool isPlay = false;
    bool isMove = false;
};
