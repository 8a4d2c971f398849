#include "ui/screens/equip/SheetEquip.h"

#include "player/MainPlayer.h"
#include "ui/screens/equip/GuiEquipInfo.h"
#include "ui/screens/parts/Entrances.h"

namespace Client {

namespace {

constexpr Vector2 SlideStart{-500, 0}; // canvas units from its place
constexpr float SlideSeconds = 0.3f;
// The blank space ends above the main screen's row of buttons, so that the ammunition buttons can switch the list.
constexpr float WorkAreaHeight = 112;

} // namespace

SheetEquip* SheetEquip::OpenSheet(EquipType type)
{
    SheetEquip* sheet = SheetButton::OpenSheet("sheetequip");
    if (sheet)
        sheet->Init(type);
    return sheet;
}

SheetEquip::SheetEquip(Engine::Transform* window)
    : SheetButton(window, SheetLevel::Two, SheetType::Equip), m_EquipInfo(Create<GuiEquipInfo>("Info"))
{
    SetSize(Size() - Vector2(0, WorkAreaHeight));
    SetAnchoredPos({0, WorkAreaHeight / 2});
    SetPressEffectDuration(0);
    Entrances::Slide(*m_EquipPanel->Window(), SlideStart, SlideSeconds);
    m_EquipInfo->SetVisible(false);
    FireOnClick([this] { OnBlankSpace(); });
    Create<GuiButton>("Panel/CloseBtn")->FireOnClick([] { CloseSheet(); });

    MainPlayer& player = *MainPlayer::Instance();
    Listen(player.onWearEquip, [this](ClientEquip* off, ClientEquip* on) { m_EquipPanel->OnWearEquip(off, on); });
    Listen(player.onWeaponKindChanged, [this](WeaponKind) { OnWeaponKindChanged(); });
}

void SheetEquip::Init(EquipType type)
{
    m_EquipPanel->Init(type);
    if (type == EquipType::Weapon) {
        MainPlayer::Instance()->LockWeaponKind();
        m_HoldsWeaponKind = true;
    }
}

void SheetEquip::ShowInfo(GuiEquipPanel::GuiEquipItem* row, ClientEquip* equip)
{
    if (!equip)
        return;
    m_EquipPanel->SetItemSelected(row);
    m_EquipInfo->Show(*equip);
}

// At the end of the frame the lock may already be that of the screen which takes this one's place.
void SheetEquip::Destroy()
{
    ReleaseWeaponKind();
    SheetButton::Destroy();
}

void SheetEquip::OnDestroy(Gui::ControlBehaviour* behaviour)
{
    ReleaseWeaponKind();
    SheetButton::OnDestroy(behaviour);
}

void SheetEquip::ReleaseWeaponKind()
{
    if (std::exchange(m_HoldsWeaponKind, false) && MainPlayer::Instance())
        MainPlayer::Instance()->UnlockWeaponKind();
}

void SheetEquip::OnBlankSpace()
{
    if (m_EquipInfo->Visible())
        m_EquipInfo->SetVisible(false);
    else
        CloseSheet();
}

// The end of a tutorial step lifts the lock, and the list must never offer weapons of another kind than the one in use.
void SheetEquip::OnWeaponKindChanged()
{
    if (!Window() || CurrentEquipType() != EquipType::Weapon)
        return;
    m_EquipInfo->SetVisible(false);
    m_EquipPanel->SetSelToggle(EquipType::Weapon);
}

} // namespace Client
