/*
 * Fills the details panel for one item and acts on its two buttons. Show binds both buttons to the
 * item it is given, then passes that item to the title, the property rows and the passive rows. A
 * wear click ends in the player's wear or rest call. A sell click passes through a question first
 * and reaches SellEquip from its callback.
 */
#include "ui/screens/equip/GuiEquipInfo.h"

#include "framework/tables/items/QualityReference.h"
#include "framework/texts/GameText.h"
#include "player/MainPlayer.h"
#include "player/items/ClientEquip.h"
#include "ui/screens/equip/GuiEquipInfoParts.h"
#include "ui/screens/guide/SheetGuide.h"
#include "ui/screens/parts/Selling.h"

namespace Client {

GuiEquipInfo::GuiEquipInfo(Engine::Transform* window)
    : GuiImage(window),
      m_Title(Create<GuiEquipInfoTitle>("title")),
      m_PropertyGroup(Create<GuiEquipInfoPropertyViewGroup>("property")),
      m_PassiveGroup(Create<GuiEquipInfoPassiveViewGroup>("passive"))
{
    m_WearBtn->SetText(GameText::GetText(GameTextID::EquipBtn));
    m_SellBtn->SetText(GameText::GetText(GameTextID::SellBtn));
}

void GuiEquipInfo::Show(ClientEquip& equip)
{
    SetVisible(true);
    m_WearBtn->FireOnClick([this, item = Share(&equip)] { OnClickEquipBtn(*item); });
    m_SellBtn->FireOnClick([this, item = Share(&equip)] { OnClickSellBtn(*item); });

    const bool isPet = equip.GetEquipType() == EquipType::Pet;
    // A worn pet keeps its button, since a click then sends it to rest; other worn items have it
    // disabled.
    m_WearBtn->SetEnable(isPet || !equip.IsWear());
    m_WearBtn->SetText(isPet ? GameText::GetPetStatusText(!equip.IsWear()) : GameText::GetText(GameTextID::EquipBtn));

    SetSprite(QualityReference::GetColor3Sprite(equip.GetQuality()));
    m_Title->Show(equip);
    m_PropertyGroup->ShowItem(equip);
    m_PassiveGroup->ShowItem(equip);

    const GuideItem* step = MainPlayer::Instance()->GetGuide().Current();
    // Runs after SetEnable above, so the tutorial does not point at a button that cannot be
    // pressed.
    if (step && step->clientItem.get() == &equip && m_WearBtn->Enable())
        SheetGuide::ShowMask(m_WearBtn.get(), HintArrow::Bottom,
                             GameText::Format(GameTextID::ClickEquip, equip.GetName()));
}

void GuiEquipInfo::SellEquip(ClientEquip& equip)
{
    if (Selling::SellUnlessInUse(equip, equip.IsWear()))
        SetVisible(false);
}

void GuiEquipInfo::OnClickEquipBtn(ClientEquip& equip)
{
    MainPlayer& player = *MainPlayer::Instance();
    // For a dead player nothing is worn and the panel stays open, yet the tutorial step below is
    // still finished.
    if (!player.IsDead()) {
        if (equip.GetEquipType() == EquipType::Pet && equip.IsWear())
            player.RestPetByUid(equip.UniqueId());
        else if (player.TryWearEquip(&equip))
            player.WearEquip(&equip);
        SetVisible(false);
    }
    player.GetGuide().FinishGuide();
}

void GuiEquipInfo::OnClickSellBtn(ClientEquip& equip)
{
    // SellEquip reads IsWear when the callback runs, so an item put on since the click counts as
    // worn.
    Selling::AskIfPrecious(equip, Guard([this, item = Share(&equip)] { SellEquip(*item); }));
}

} // namespace Client
