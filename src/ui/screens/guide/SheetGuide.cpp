/*
 * Runs the mask for one tutorial step from its start until it is withdrawn. OpenSheet opens the
 * sheet and passes the step to Init, which picks the first control to point at; later calls to
 * ShowMask or ShowUse move the mask on. All of them end in OpenMask, which restarts the click
 * watch and the stuck clock for the new target. OnUpdate reads both and asks the player's guide to
 * withdraw a step that is stuck or no longer possible.
 */
#include "ui/screens/guide/SheetGuide.h"

#include "engine/canvas/events/EventSystem.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "framework/texts/GameText.h"
#include "player/MainPlayer.h"
#include "player/items/ClientEquip.h"
#include "player/progress/ClientMission.h"
#include "ui/GuiCanvas.h"
#include "ui/screens/guide/GuiGuideMask.h"
#include "ui/screens/guide/GuiGuidePanel.h"
#include "ui/screens/main/SheetMain.h"

namespace Client {

namespace {

// The ray target that a touch in the middle of the control would hit, or null.
Engine::Transform* HitOver(const Gui::GuiControl& control)
{
    // Without a world camera the centre goes to the raycast as it is, so world and screen
    // coordinates are then taken to be the same.
    const Vector3 centre(control.MainWindow()->WorldRect().Center(), 0);
    const Engine::Camera* camera = Gui::GuiCanvas::WorldCamera();
    const Engine::Graphic* hit = Engine::EventSystem::Raycast(camera ? camera->WorldToScreenPoint(centre) : centre);
    return hit ? hit->GetTransform() : nullptr;
}

// Also true for an element of another canvas, such as that of a video.
bool IsOnLaterScreen(const Engine::Transform* element, const Engine::Transform& screen)
{
    // Climbs to the ancestor that is a sibling of the screen, as only siblings can be compared by
    // index. With the screen at 2, a hit under sibling 4 counts as later; one under sibling 1, or
    // inside the screen itself, does not.
    while (element && element->Parent() != screen.Parent())
        element = element->Parent();
    return !element || element->GetSiblingIndex() > screen.GetSiblingIndex();
}

} // namespace

SheetGuide* SheetGuide::OpenSheet(const GuideItem& step)
{
    SheetManager::CloseSheet(SheetLevel::Two, true);
    SheetGuide* sheet = SheetButton::OpenSheet("SheetGuide");
    if (sheet)
        sheet->Init(step);
    return sheet;
}

void SheetGuide::ShowMask(Gui::GuiControl* control, HintArrow side, const std::string& description)
{
    if (SheetGuide* sheet = GetSheet())
        sheet->OpenMask(control, side, description);
}

SheetGuide::SheetGuide(Engine::Transform* window)
    : SheetButton(window, SheetLevel::One, SheetType::Guide),
      m_Panel(Create<GuiGuidePanel>("Panel")),
      m_Mask(Create<GuiGuideMask>("Mask"))
{
    m_Panel->SetVisible(false);
    m_Mask->SetVisible(false);
}

void SheetGuide::Init(const GuideItem& step)
{
    m_Step = step;
    const SheetMain* main = SheetMain::GetSheet();
    // An item takes precedence over the guide type. The other two cases need the main screen, and
    // a step that fits no case places no mask here.
    if (step.clientItem) {
        m_Panel->Show(step.clientItem);
        OpenMask(m_Panel->RewardBtn(), HintArrow::Bottom, GameText::GetText(GameTextID::ClickGetReward));
    } else if (main && step.guideType == GuideType::UseChallenge) {
        OpenMask(main->GetChallengeBtn(), HintArrow::Bottom, "");
    } else if (main && step.guideType == GuideType::UseGiftBox) {
        OpenMask(main->GetGiftBtn(), HintArrow::Bottom, GameText::GetText(GameTextID::ClickBoxGetReward));
    }
}

void SheetGuide::OpenMask(Gui::GuiControl* control, HintArrow side, const std::string& description)
{
    // A null control hides the mask but is still passed to it, because CanTouch later asks the
    // mask for its target.
    m_Mask->SetVisible(control != nullptr);
    m_Mask->OpenMask(control, side, description);
    SetAsLastSibling();

    // The old connection is cut even if the new control has no button; otherwise a click on the
    // former target would mark this one as answered.
    m_IsAnswered = false;
    m_StuckSeconds = 0;
    m_ClickWatch.Disconnect();
    if (auto* button = control ? control->GetComponent<Engine::Button>() : nullptr)
        m_ClickWatch = button->onClick.Connect([this] { m_IsAnswered = true; });
}

void SheetGuide::ShowUse(ClientItem* item)
{
    const SheetMain* main = SheetMain::GetSheet();
    if (!item || !main)
        return;
    // The chip button is the way to an item that is not equipment. Weapons lead to the button of
    // their kind, and other equipment to the armour button.
    Gui::GuiButton* way = main->ChipBtn();
    if (const ClientEquip* equip = item->ToClientEquip())
        way = equip->GetEquipType() == EquipType::Weapon ? main->FindBulletButton(equip->GetWeaponKind())
                                                         : main->ArmorBtn();
    OpenMask(way, HintArrow::Top, GameText::Format(GameTextID::ClickCheck, item->GetName()));
}

void SheetGuide::FirstTaskBoxHide()
{
    m_Panel->SetVisible(false);
}

void SheetGuide::OnUpdate(Gui::ControlBehaviour*)
{
    if (!Window())
        return;
    // A click counts as stuck until OpenMask clears the flag, so a click that leads nowhere runs
    // out the clock. At 0.25 s a frame the sum is 1.0 after four frames and passes the limit on
    // the fifth; one good frame before a click resets it to 0.
    const bool isStuck = m_IsAnswered || !CanTouch(m_Mask->Target());
    m_StuckSeconds = isStuck ? m_StuckSeconds + Engine::Time::DeltaTime() : 0;
    if (m_StuckSeconds > PatienceSeconds || !IsStepPossible())
        MainPlayer::Instance()->GetGuide().WithdrawGuide();
}

bool SheetGuide::IsStepPossible() const
{
    const MainPlayer& player = *MainPlayer::Instance();
    // An impossible step gets no patience: OnUpdate withdraws it in the same frame. The bag is
    // checked only for steps that carry an item.
    if (player.IsDead() || (m_Step.clientItem && !player.IsInBag(m_Step.clientItem.get())))
        return false;
    if (m_Step.guideType != GuideType::UseGiftBox)
        return true;
    const SheetMain* main = SheetMain::GetSheet();
    return main && main->ShownMission() && main->ShownMission()->IsCompleted();
}

// A prompt or a video over the mask does not count against the control: it will go away.
bool SheetGuide::CanTouch(const Gui::GuiControl* control) const
{
    if (!control || !control->Enable())
        return false;
    const Engine::Transform* hit = HitOver(*control);
    return hit && (hit->IsChildOf(control->Window()) || IsOnLaterScreen(hit, *Window()));
}

} // namespace Client
