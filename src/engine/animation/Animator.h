#pragma once

#include "engine/animation/Track.h"
#include "engine/scene/Transform.h"

#include <string>
#include <vector>

namespace Engine {

// Keyframes for the objects of a template; docs/content.md has the format.
struct AnimationClip {
    // What happens to one object, relative to how it stood when the animator woke.
    struct Channel {
        Ref<Transform> target; // the animator's own object when unset
        Track move;
        Track rotate;
        Track scale;
        Track alpha; // of its canvas group or sprite renderer

        void DescribeFields(FieldList& fields);
    };

    // Sends a message to the animator's object when the clip passes that time.
    struct Cue {
        float seconds = 0;
        std::string message;
        std::string argument;

        void DescribeFields(FieldList& fields);
    };

    std::string name;
    float duration = 1;
    bool loop = false;
    std::string next; // the clip that follows; without one the last pose holds
    std::vector<Channel> channels;
    std::vector<Cue> events;

    void DescribeFields(FieldList& fields);
};

// A small state machine whose states are its clips. The first one plays whenever it is enabled.
// Fields: "clips" and "speed".
class Animator : public Behaviour {
public:
    // Null when there is none of that name.
    AnimationClip* FindClip(std::string_view name);
    // False for an unknown name.
    bool Play(std::string_view name);
    // Starts again from the first clip.
    void Rebind();

    bool IsInState(std::string_view name) const { return m_Current && m_Current->name == name; }
    // How many times the clip's length has passed; it goes on counting after the clip's end.
    float NormalizedTime() const;
    float StateLength() const { return m_Current ? m_Current->duration : 0; }

    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

    void OnAdded() override;
    void OnEnable() override { Rebind(); }
    void Update() override;
    void DescribeFields(FieldList& fields) override;

private:
    struct RestPose {
        Ref<Transform> target;
        Quaternion rotation;
        Vector3 scale;
        // The offset is taken back rather than the position restored, so others may move the object meanwhile.
        Vector3 offset{0};
    };

    RestPose& RestPoseOf(Transform& target);
    void Begin(AnimationClip* clip);
    void Pose();
    void SendCues(double from, double to);

    std::vector<AnimationClip> m_Clips;
    std::vector<RestPose> m_RestPoses;
    AnimationClip* m_Current = nullptr;
    double m_Time = 0;
    float m_Speed = 1;
};

} // namespace Engine
