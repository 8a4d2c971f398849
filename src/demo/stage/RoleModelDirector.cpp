/*
 * Builds one model for each child of this object and passes presses and messages on to all of
 * them. `Start` loads the table, finds each child's row by its name and fills `m_Models`, which
 * the two handlers then walk through.
 */
#include "demo/stage/RoleModelDirector.h"

#include "engine/core/text/Strings.h"
#include "framework/tables/battle/ModelReference.h"
#include "ui/GuiCanvas.h"

namespace Demos {

using Client::ModelReference;
using Client::RoleAction;
using Client::UIRoleModel;

namespace {

constexpr int WeaponCount = 16;

void Obey(UIRoleModel& model, std::string_view order)
{
    // Pairs the message names with animations; "Walk" stands for `Move`. The names differ from
    // those tested below, so one order sets off at most one action.
    constexpr std::pair<std::string_view, RoleAction> Actions[] = {{"Idle", RoleAction::Idle},
                                                                   {"Walk", RoleAction::Move},
                                                                   {"Attack", RoleAction::Attack},
                                                                   {"Die", RoleAction::Die}};
    for (const auto& [name, action] : Actions)
        if (order == name)
            model.PlayAnimation(action, "");

    // "Weapon" steps through the slots and wraps round: after 15 comes (15 + 1) % 16 = 0.
    if (order == "Wound")
        model.PlayDamageAction();
    else if (order == "Turn")
        model.SetFaceDirection(model.GetReverseDirection());
    else if (order == "Weapon")
        model.DisplayEquip((model.GetDisplayEquipSlotIndex() + 1) % WeaponCount);
}

} // namespace

void RoleModelDirector::Start()
{
    ModelReference::LoadArchiveTxt(ModelReference::FileName);
    for (Engine::Transform* stand : GetTransform()->Children()) {
        // A name that is no number is looked up as -1. A lookup that finds no row ends `Start`
        // with an exception that names the child.
        const ModelReference* row = ModelReference::GetReference(Engine::ParseInt(stand->Name()).value_or(-1));
        if (!row)
            throw std::runtime_error("There is no model " + stand->Name());
        const Engine::Ref model(UIRoleModel::CreateRoleModel(row, row->Name));
        model->GetTransform()->SetParent(stand, false);
        model->Init(nullptr, stand->Position(), row);
        // They face the middle.
        model->SetFaceDirection(-stand->LocalPosition());
        model->PlayAnimation(RoleAction::Idle, "");
        m_Models.push_back(model);
    }
}

void RoleModelDirector::OnPointerDown(Engine::PointerEvent& event)
{
    const Vector3 pointer = Gui::GuiCanvas::ScreenToGuiPosition({event.position, 0});
    for (const auto& model : m_Models) {
        // Each model gets its own direction, from its centre to the pointer: a pointer at (5, 2)
        // and a centre at (1, 2) give (4, 0).
        const Vector3 aim = pointer - model->GetCenterPos();
        model->SetFaceDirection(aim);
        model->PlayAimAction(nullptr, aim);
    }
}

void RoleModelDirector::ReceiveMessage(std::string_view name, const std::string& /*argument*/)
{
    for (const auto& model : m_Models)
        Obey(*model, name);
}

} // namespace Demos
