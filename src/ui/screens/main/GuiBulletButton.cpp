/*
 * Draws a bullet button with its lock, full mark and count. SetData must come first, since Refresh
 * reads the stock it stores; Swap trades the stocks of two buttons and redraws both counts.
 */
#include "player/MainPlayer.h"
#include "ui/screens/main/GuiMainWork.h"

namespace Client {

namespace {
constexpr int InfinityFontSize = 36;
}

GuiMainWork::GuiBulletButton::GuiBulletButton(Engine::Transform* window)
    : GuiTipsButton(window), m_CountFontSize(Caption()->FontSize())
{
    m_SelImage->SetRaycastTarget(false);
    SetSelected(false);
}

void GuiMainWork::GuiBulletButton::SetData(const ClientBullet* stock)
{
    MainPlayer& player = *MainPlayer::Instance();
    m_ButtleData = stock;
    const UnlockFuncKind needed = stock->GetUnlockFuncKind();
    // `Null` means that the stock needs no unlocking.
    SetLock(needed != UnlockFuncKind::Null && !player.GetUnlockFunction().CheckUnlock(needed));
    SetFullVisible(player.BagCheckEquipFull(stock->GetWeaponKind()));
    Refresh();
}

void GuiMainWork::GuiBulletButton::Refresh()
{
    const bool isUnlimited = m_ButtleData->GetWeaponKind() == WeaponKind::N_WEAPON;
    Gui::GuiText& count = *Caption();
    // The size is set each time because Swap can bring a limited stock to a button that showed the
    // infinity sign.
    count.SetFontSize(isUnlimited ? InfinityFontSize : m_CountFontSize);
    count.SetText(isUnlimited ? "∞" : std::to_string(m_ButtleData->CurValue()));
    // A limited stock shows its number from 2 upwards; at 1 or 0 the caption is hidden.
    count.SetVisible(isUnlimited || m_ButtleData->CurValue() > 1);
}

void GuiMainWork::GuiBulletButton::Swap(GuiBulletButton* other)
{
    if (!other || other == this)
        return;
    std::swap(m_ButtleData, other->m_ButtleData);
    Refresh();
    other->Refresh();
}

} // namespace Client
