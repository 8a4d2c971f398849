/*
 * Joins a battle role to its body: the frame hooks and finished animations of the model are passed
 * on to the role that Init stored. Before Init, and again after Destroy or OnDestroy, there is no
 * role and these calls do nothing.
 */
#include "world/models/RoleModel.h"

#include "battle/roles/Role.h"
#include "framework/Global.h"
#include "framework/tables/battle/ModelReference.h"
#include "world/models/BoneRoleModel.h"
#include "world/models/FrameRoleModel.h"

namespace Client {

RoleModel* RoleModel::CreateRoleModel(const ModelReference* mr, const std::string& name)
{
    // The row is read without a test, so it must not be null.
    if (mr->Kind == ModelKind::FrameAnimation)
        return Global::CreateModel<FrameRoleModel>(name);
    return Global::CreateModel<BoneRoleModel>("game_quorra/prefab/role.vbund", mr->Name);
}

void RoleModel::Init(Role* role, Vector3 pos, const ModelReference* mr)
{
    // The role must already be owned by a shared_ptr, or shared_from_this throws. It is stored
    // before the base's Init, so hooks called from there find it.
    m_Role = role ? role->shared_from_this() : nullptr;
    RoleDisplay::Init(role, pos, mr);
}

bool RoleModel::GetChildPoint(const std::string& name, Vector3& point) const
{
    const Engine::Transform* child = GetChild(name);
    point = child ? child->Position() : Pos();
    return child;
}

void RoleModel::CallIdlePlayCompleted(const std::string& animName)
{
    if (m_Role)
        m_Role->OnIdlePlayCompleted(animName);
}

void RoleModel::CallAttackPlayCompleted(const std::string& animName)
{
    if (m_Role)
        m_Role->OnAttackPlayCompleted(animName);
}

void RoleModel::CallMovePlayCompleted(const std::string& animName)
{
    if (m_Role)
        m_Role->OnMovePlayCompleted(animName);
}

void RoleModel::CallDiePlayCompleted(const std::string& animName)
{
    if (m_Role)
        m_Role->OnDiePlayCompleted(animName);
}

void RoleModel::OnPosition()
{
    if (m_Role)
        m_Role->OnPosition();
}

void RoleModel::OnUpdate()
{
    if (m_Role)
        m_Role->Update();
}

void RoleModel::OnLateUpdate()
{
    if (m_Role)
        m_Role->LateUpdate();
}

bool RoleModel::ShowsLiveRole() const
{
    return m_Role && m_Role->IsLive();
}

void RoleModel::Destroy()
{
    // Emptying m_Role stops the hooks, while m_FormerRole keeps the role alive. The test lets a
    // second Destroy pass without overwriting m_FormerRole with null.
    Model::Destroy();
    if (m_Role)
        m_FormerRole = std::move(m_Role);
}

void RoleModel::OnDestroy()
{
    Model::OnDestroy();
    m_Role.reset();
}

} // namespace Client
