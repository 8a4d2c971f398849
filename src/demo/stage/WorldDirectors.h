#pragma once

#include "engine/animation/Armature.h"
#include "engine/scene/Fields.h"
#include "world/paths/MoveFish.h"

// A director makes the calls that the components of its scene wait for. These are for the scenes in the world.
namespace Demos {

// Keeps the editor's line on its control points, and lists the one path that there is.
class PathEditorDirector : public Engine::Behaviour {
public:
    void LateUpdate() override;

private:
    bool m_IsListed = false;
};

// Sends two movers to and fro through the children of `m_Points`: one along the curves, one from point to point.
class MoverDirector : public Engine::Behaviour {
public:
    void Start() override;
    void LateUpdate() override;
    void DescribeFields(Engine::FieldList& fields) override;

private:
    Engine::Routine Shuttle(Engine::Ref<MoveFish> mover, int smoothCount);

    Engine::Ref<Engine::Transform> m_Points;
    Engine::Ref<MoveFish> m_CurveMover;
    Engine::Ref<MoveFish> m_PointMover;
};

// Aims the scene's `EyePoint`.
class ProbeDirector : public Engine::Behaviour {
public:
    void Start() override;
    void DescribeFields(Engine::FieldList& fields) override { fields("m_Start", m_Start)("m_Target", m_Target); }

private:
    Engine::Ref<Engine::Transform> m_Start;
    Engine::Ref<Engine::Transform> m_Target;
};

// Walks a machine to and fro, with the main camera following it.
class FollowDirector : public Engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void DescribeFields(Engine::FieldList& fields) override { fields("m_Walker", m_Walker)("m_Reach", m_Reach); }

private:
    Engine::Ref<Engine::Armature> m_Walker;
    float m_Reach = 10; // to either side of the origin
};

// Gives the sprite renderer beside it a texture that repeats. The message "Switch" starts and stops its scrolling.
class ScrollDirector : public Engine::Behaviour {
public:
    void Start() override;
    void ReceiveMessage(std::string_view name, const std::string& argument) override;
};

} // namespace Demos
