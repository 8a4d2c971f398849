/*
 * Creates the screen version of a role's body and gives its attachments a root of their own, which
 * turns their world units into canvas units.
 */
#include "world/models/UIRoleModel.h"

#include "engine/render/assets/Sprite.h"
#include "framework/Global.h"
#include "framework/tables/battle/ModelReference.h"
#include "world/models/BoneRoleModel.h"
#include "world/models/FrameRoleModel.h"

namespace Client {

UIRoleModel* UIRoleModel::CreateRoleModel(const ModelReference* mr, const std::string& name)
{
    // The row must not be null.
    if (mr->Kind == ModelKind::FrameAnimation)
        return Global::CreateUIModel<UIFrameRoleModel>(name);
    return Global::CreateUIModel<UIBoneRoleModel>("game_quorra/prefab/uirole.vbund", mr->Name);
}

Vector3 UIRoleModel::GetChildPoint(const std::string& name) const
{
    const Engine::Transform* child = GetChild(name);
    return child ? child->Position() : Pos();
}

// The model itself is measured in canvas units, and drawn in the order of its children.
Engine::Transform* UIRoleModel::AttachmentRoot()
{
    // Made on first use and kept, so all attachments share one root.
    if (!m_AttachmentRoot) {
        m_AttachmentRoot = Engine::SceneObject::Create("attachments")->GetTransform();
        m_AttachmentRoot->SetParent(GetTransform(), false);
        // Scales positions as well as sizes: a marker at height 3.4 ends up 3.4 times
        // UnitsPerWorldUnit canvas units up.
        m_AttachmentRoot->SetLocalScale(Vector3(Engine::Sprite::UnitsPerWorldUnit));
        // First among the children, so shadow and markers are drawn behind the body.
        m_AttachmentRoot->SetAsFirstSibling();
    }
    return m_AttachmentRoot;
}

} // namespace Client
