#include "world/models/UIRoleModel.h"

#include "framework/Global.h"
#include "framework/tables/battle/ModelReference.h"
#include "world/models/BoneRoleModel.h"
#include "world/models/FrameRoleModel.h"

namespace Client {

UIRoleModel* UIRoleModel::CreateRoleModel(const ModelReference* mr, const std::string& name)
{
    if (mr->Kind == ModelKind::FrameAnimation)
        return Global::CreateUIModel<UIFrameRoleModel>(name);
    return Global::CreateUIModel<UIBoneRoleModel>("game_quorra/prefab/uirole.vbund", mr->Name);
}

Vector3 UIRoleModel::GetChildPoint(const std::string& name) const
{
    const Engine::Transform* child = GetChild(name);
    return child ? child->Position() : Pos();
}

} // namespace Client
