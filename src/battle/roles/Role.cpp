/*
 * Carries a fighter from registration through entrance, action, revival and teardown, and answers
 * questions about what it is. Fixed figures come from a table row, while hit points, target and
 * weapon belong to the role itself. Model, health bar and AI component are optional, so the
 * forwarding methods test for them first. Actions go to the AI rather than straight to the model,
 * and the model reports back when an animation ends. An entrance is delayed, and a counter shared
 * with reset, exit and destruction decides whether it may still finish.
 */
#include "battle/roles/Role.h"

#include "battle/GameManager.h"
#include "battle/ai/AIComponent.h"
#include "battle/roles/Monster.h"
#include "battle/roles/Pet.h"
#include "engine/core/text/Format.h"
#include "engine/scene/SceneObject.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "framework/schedule/ScheduleManager.h"
#include "framework/tables/battle/ModelReference.h"
#include "framework/tables/battle/RoleReference.h"
#include "player/MainPlayer.h"
#include "player/items/ClientWeapon.h"
#include "player/save/SerializeReader.h"
#include "player/save/SerializeWriter.h"
#include "world/bars/SpriteHPBar.h"
#include "world/models/RoleModel.h"

namespace Client {

namespace {

constexpr float BarAlwaysShown = -1;
constexpr float BarHidden = 0;
// Serves both as a facing and as an offset: looking at `pos + Onward` from `pos` comes out as (1,
// 0, 0) again.
const Vector3 Onward(1, 0, 0);

ActionType ToActionType(RoleAction action)
{
    switch (action) {
    case RoleAction::Idle: return ActionType::Idle;
    case RoleAction::Attack: return ActionType::Attack;
    case RoleAction::Die: return ActionType::Die;
    case RoleAction::Move: return ActionType::Move;
    }
    return ActionType::Null;
}

} // namespace

Role::Role(RoleCamp camp, const RoleReference* row) : m_RoleRef(row), m_Camp(camp)
{
    // Qualified because virtual dispatch does not reach a derived override from here. Without a
    // row the 10 of 10 defaults stand. A row with 0 hit points makes a role that starts dead with
    // a maximum of 10.
    if (row)
        Role::SetHp(row->Hp, row->Hp);
}

void Role::Register()
{
    // Runs from Make, after the shared_ptr exists. In the constructor `shared_from_this` would
    // still throw.
    GameManager::Instance().AddRole(*this);
}

const RoleReference& Role::Row() const
{
    // Static because a reference to it is returned. It lets the getters below read plain default
    // figures instead of testing for a missing row.
    static const RoleReference blank{};
    return m_RoleRef ? *m_RoleRef : blank;
}

int Role::RoleId() const
{
    return Row().Id;
}

int Role::BasicHp() const
{
    return Row().Hp;
}

float Role::BlindZone() const
{
    return Row().BlindZone;
}

float Role::MoveSpeed() const
{
    return Row().MoveSpeed;
}

RoleKind Role::GetRoleKind() const
{
    return Row().RoleKind;
}

bool Role::IsBoss() const
{
    // The camp counts as well as the kind: a boss row on the player's side still gets the ordinary
    // bar and its flashing.
    return !IsPlayerCamp() && CheckRoleKind(RoleKind::Boss);
}

bool Role::IsPlayer() const
{
    // Goes by the object's real class, not by its camp or the kind in its row. A class derived
    // from Player passes too.
    return dynamic_cast<const Player*>(this) != nullptr;
}

bool Role::IsMainPlayer() const
{
    return dynamic_cast<const MainPlayer*>(this) != nullptr;
}

bool Role::IsMonster() const
{
    return dynamic_cast<const Monster*>(this) != nullptr;
}

bool Role::IsPet() const
{
    return dynamic_cast<const Pet*>(this) != nullptr;
}

Player* Role::ToPlayer()
{
    return dynamic_cast<Player*>(this);
}

Monster* Role::ToMonster()
{
    return dynamic_cast<Monster*>(this);
}

Pet* Role::ToPet()
{
    return dynamic_cast<Pet*>(this);
}

void Role::ReadData(SerializeReader& reader)
{
    // Reads in the order in which SaveData writes: row id, current, maximum. An id of 0 or less
    // keeps the row from the constructor. The hit points bypass SetHp, so nothing is clamped and
    // no bar is redrawn. Init comes last and finds everything loaded.
    if (const int rowId = reader.ReadInt(0); rowId > 0)
        m_RoleRef = RoleReference::GetReference(rowId);
    m_CurHp = reader.ReadInt(0);
    m_MaxHp = reader.ReadInt(0);
    Init();
}

void Role::SaveData(SerializeWriter& writer) const
{
    writer.WriteInt(RoleId());
    writer.WriteInt(m_CurHp);
    writer.WriteInt(m_MaxHp);
}

void Role::PlayBirth(Vector3 pos, std::function<void()> appear)
{
    // The callback remembers the birth number of its start. If that was 3 and Reset has since
    // raised it to 4, the two differ and `appear` is dropped. The locked pointer also keeps the
    // role alive while `appear` runs.
    Global::PlayBirthEffect(pos, Row().BirthEffect, Row().BirthDelay,
                            [weak = weak_from_this(), number = m_BirthNumber, appear = std::move(appear)](auto&&) {
                                if (const auto role = weak.lock(); role && role->m_BirthNumber == number)
                                    appear();
                            });
}

void Role::Refresh(Vector3 pos, std::function<void()> onCompleted)
{
    // The raw `this` rests on PlayBirth, which holds the role during the call.
    PlayBirth(pos, [this, pos, onCompleted = std::move(onCompleted)] {
        if (IsModelNull()) {
            // Hit points come before the model, because CreateModel picks Idle or Die, and the bar
            // its visibility, from IsLive. The 0 keeps the present maximum.
            if (IsDead())
                SetHp(m_MaxHp, 0);
            CreateModel(Row().ModelId, pos, "");
        } else {
            // Position first: SetLookAt subtracts the present position, so the other order would
            // turn the role by the distance it has just jumped.
            SetPos(pos);
            SetLookAt(pos + Onward);
            if (IsDead())
                Relive();
            else
                ShowModel(true);
        }
        if (onCompleted)
            onCompleted();
    });
}

void Role::Relive()
{
    // Takes back what death left behind: grey colour, changed shadow, name suffix and hidden bar.
    // Whatever PlayDeath or OnDied adds to the look needs its counterpart here.
    ShowModel(true);
    SetHp(m_MaxHp, 0);
    SetColor(Engine::Color::White);
    if (m_RoleModel) {
        m_RoleModel->SetShadowOffset(m_RoleModel->ModelRef()->ShadowOffset);
        // Or the name would grow with every death of a day's play.
        Engine::SceneObject& object = *m_RoleModel->GetSceneObject();
        if (std::string_view name = object.Name(); name.ends_with(DeadNameSuffix))
            object.SetName(std::string(name.substr(0, name.size() - DeadNameSuffix.size())));
    }
    if (m_HpBar)
        m_HpBar->SetVisible(IsLive());
}

void Role::Disengage()
{
    // The number must rise along with the two resets, or an entrance from the old battle could
    // bring the role into the new one.
    m_Enemy.reset();
    m_AttackTarget.reset();
    ++m_BirthNumber;
}

void Role::Reset()
{
    Disengage();
    PlayAction(RoleAction::Idle);
}

void Role::Exit()
{
    // The timer goes first: the AI pointer outlives the component list, so a late ResumeAI would
    // still reach it. Unlike Reset, this keeps enemy and target.
    m_PauseAITimer.Kill();
    ++m_BirthNumber;
    LogicObject::Exit();
}

void Role::Destroy()
{
    // The model may be the last to hold this role.
    const auto self = shared_from_this();
    Disengage();
    DestroyModel();
    DestroyHpBar();
}

// Does not destroy a model that is already there; to change bodies, call DestroyModel first. The
// bar may stay, since it is only made when missing and then told to follow the new model.
void Role::CreateModel(int modelId, Vector3 pos, const std::string& name)
{
    // A role without a row has nothing to show; that is no fault of the model table.
    if (!m_RoleRef)
        return;
    const ModelReference* row = ModelReference::GetReference(modelId);
    if (!row) {
        Framework::Log::ShowError("role {0} has no model row {1}", RoleId(), modelId);
        return;
    }
    RoleModel* model = RoleModel::CreateRoleModel(row, name);
    if (!model)
        return;
    // Must be set before CreateHpBar, which reaches the model through this member without a test.
    m_RoleModel = model;
    model->SetParent(Global::GetRoleGroup(), false);
    model->Init(this, pos, row);
    // Rigs face left, which is the monsters' way.
    if (IsPlayerCamp())
        model->SetFaceDirection(Onward);
    if (m_AIComp) {
        // An AI that was idle already would not start the new model's animation.
        m_AIComp->Toggle(ActionType::Null);
        // A dead role's new body goes straight to Die instead of standing up.
        m_AIComp->Toggle(IsLive() ? ActionType::Idle : ActionType::Die);
    }
    Engine::SceneObject& object = *model->GetSceneObject();
    // Tells apart roles that share a model: "Wolf" with id 7 becomes "Wolf[7]", and death later
    // makes it "Wolf[7]Die".
    object.SetName(object.Name() + Engine::Format("[{0}]", UniqueId()));

    if (!m_HpBar)
        CreateHpBar();
    if (m_HpBar)
        m_HpBar->SetFollow(model, row->HpOffset);
    OnCreateModel(model);
}

void Role::CreateHpBar()
{
    // Needs a model. If the created bar is of another class the cast gives null, and the role goes
    // on without one.
    m_HpBar = dynamic_cast<SpriteHPBar*>(m_RoleModel->CreateHPBar(IsBoss()         ? "HpBarBoss"
                                                                  : IsPlayerCamp() ? "HpBar1"
                                                                                   : "HpBar2",
                                                                  false));
    if (!m_HpBar)
        return;
    // The machine may come hurt out of a save, or change its body in mid-fight.
    ShowHpOnBar();
    // Has to follow ShowHpOnBar, which gives a common monster's bar its few seconds. This call
    // overrides that, so a monster does not enter with its bar showing.
    m_HpBar->ShowDuration(IsPlayerCamp() || IsBoss() ? BarAlwaysShown : BarHidden);
    if (IsDead())
        m_HpBar->SetVisible(false);
}

void Role::DestroyModel()
{
    // The member is cleared before the call, so code that runs during destruction already sees a
    // role without a model.
    if (RoleModel* model = std::exchange(m_RoleModel, nullptr))
        model->Destroy();
}

void Role::DestroyHpBar()
{
    if (const auto bar = std::exchange(m_HpBar, nullptr))
        bar->Destroy();
}

Vector3 Role::Pos() const
{
    return m_RoleModel ? m_RoleModel->Pos() : Vector3(0);
}

void Role::SetPos(Vector3 pos)
{
    if (m_RoleModel)
        m_RoleModel->SetPos(pos);
}

void Role::SetColor(Engine::Color color)
{
    if (m_RoleModel)
        m_RoleModel->SetColor(color);
}

void Role::ShowModel(bool isShow)
{
    if (m_RoleModel)
        m_RoleModel->SetVisible(isShow);
}

bool Role::IsShowModel() const
{
    return m_RoleModel && m_RoleModel->Visible();
}

void Role::PlayAnimation(RoleAction action, const std::string& animName)
{
    if (m_RoleModel)
        m_RoleModel->PlayAnimation(action, animName);
}

bool Role::CheckAction(RoleAction action) const
{
    return m_RoleModel && m_RoleModel->CheckAction(action);
}

void Role::OnAttackPlayCompleted(const std::string&)
{
    // A role that died or began another action in the meantime must not be pulled back to Idle.
    if (IsLive() && CheckAction(RoleAction::Attack))
        PlayAction(RoleAction::Idle);
}

void Role::OnDiePlayCompleted(const std::string& animName)
{
    // Players and pets keep their body, greyed, for Relive to restore. A monster's body goes for
    // good, and a living monster has no business ending here.
    if (!IsMonster())
        SetColor(Engine::Color::Gray);
    else if (IsDead())
        Destroy();
    else
        Framework::Log::ShowError("error Die={0}", animName);
}

void Role::OnPosition()
{
    onRolePosition(*this);
}

void Role::Attach(const std::shared_ptr<IComponent>& component)
{
    // The pointer is stored before PauseAI, which returns at once without an AI. The new AI thus
    // sits out the row's birth stop time.
    LogicObject::Attach(component);
    if (auto ai = std::dynamic_pointer_cast<AIComponent>(component)) {
        m_AIComp = std::move(ai);
        PauseAI(Row().BirthStopTime);
    }
}

void Role::PlayAction(RoleAction action, const GameActionData* data)
{
    // Callers pass the address of a local, so `data` is good only until Toggle returns.
    if (m_AIComp)
        m_AIComp->Toggle(ToActionType(action), data);
}

void Role::PauseAI(float delay)
{
    if (!m_AIComp)
        return;
    StopAI();
    m_PauseAITimer = Framework::ScheduleManager::Schedule([this] { ResumeAI(); }, delay);
}

void Role::ImmediateAI()
{
    // Completes the timer instead of killing it, because its callback is what resumes the AI.
    m_PauseAITimer.Complete();
}

void Role::StopAI()
{
    if (m_AIComp)
        m_AIComp->Stop();
}

void Role::ResumeAI()
{
    if (m_AIComp)
        m_AIComp->Resume();
}

bool Role::IsMoving() const
{
    return m_AIComp && m_AIComp->IsMoving();
}

void Role::UnsetState(RoleState state)
{
    // Clears just the given bits: 3 without StopShot (2) leaves StopMove (1).
    m_State = static_cast<RoleState>(static_cast<int>(m_State) & ~static_cast<int>(state));
}

bool Role::CheckState(RoleState state) const
{
    // One shared bit is enough, so a combined state matches when either half is set. Default has
    // no bits and never matches.
    return (static_cast<int>(m_State) & static_cast<int>(state)) != 0;
}

void Role::SetWeapoin(ClientWeapon* weapon)
{
    m_CurrentWeapon = Share(weapon);
}

bool Role::SetupMainWeapon(ClientWeapon* newWeapon)
{
    // Null for an unarmed role also counts as no change. Otherwise the old weapon loses its flag
    // while the member still points to it.
    if (newWeapon == GetWeapon())
        return false;
    if (m_CurrentWeapon)
        m_CurrentWeapon->SetIsWear(false);
    if (newWeapon)
        newWeapon->SetIsWear(true);
    SetWeapoin(newWeapon);
    return true;
}

void Role::ExecuteTrigger(TriggerKind trigger, GameTriggerArgs& args)
{
    // The skills may change `args`, and callers read the result back from it. An unarmed role
    // leaves it as it was.
    if (m_CurrentWeapon)
        m_CurrentWeapon->ExecuteTrigger(trigger, this, args);
}

} // namespace Client
