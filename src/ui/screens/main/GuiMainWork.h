/*
 * Holds the main screen's buttons and routes clicks and player events to them. Selection has two
 * entries: SelectBB asks the player for a change, while SetSelectBB only follows one that has been
 * made. The panel holds its buttons through shared pointers and hands out raw ones, so a caller
 * must not use them after the panel has let the buttons go.
 */
#pragma once

#include "engine/animation/Tween.h"
#include "framework/enums/BattleEnums.h"
#include "framework/enums/GameEnums.h"
#include "framework/enums/ItemEnums.h"
#include "framework/schedule/ScheduleManager.h"
#include "player/progress/UnlockFunction.h"
#include "ui/screens/main/GuiLockButton.h"

#include <array>

namespace Client {

class ClientBullet;
class ClientEquip;
class ClientItem;

// The main screen's row of buttons: ammunition, weapons, pets, chips and the fight mode.
class GuiMainWork : public Gui::GuiImage {
public:
    // Chooses a weapon kind and shows its stock.
    class GuiBulletButton : public GuiTipsButton {
    public:
        explicit GuiBulletButton(Engine::Transform* window);

        // Null until SetData runs; the lookups in the panel dereference it without a test.
        const ClientBullet* Data() const { return m_ButtleData; }
        void SetData(const ClientBullet* stock);
        void Refresh();
        void Swap(GuiBulletButton* other);

        // The visibility of the image is the record of the selection; there is no separate flag to
        // keep in step.
        bool Selected() const { return m_SelImage->Visible(); }
        void SetSelected(bool isSelected) { m_SelImage->SetVisible(isSelected); }

    private:
        const ClientBullet* m_ButtleData = nullptr; // the main player's, for the whole run
        std::shared_ptr<GuiImage> m_SelImage = Create<GuiImage>("sel");
        int m_CountFontSize;
    };

    explicit GuiMainWork(Engine::Transform* window);

    Gui::GuiButton* WeaponBtn() const { return m_WeaponButton.get(); }
    GuiTipsButton* ArmorBtn() const { return m_ArmorButton.get(); }
    GuiTipsButton* InlayBtn() const { return m_InlayButton.get(); }
    // Null when no button has it.
    GuiBulletButton* FindBulletButton(WeaponKind kind) const;
    // Matches the function that unlocks the button; null when none does.
    GuiBulletButton* FindBulletButton(UnlockFuncKind kind) const;

    // Asks the player to change to that button's kind.
    void SelectBB(int index);
    // Only moves the mark.
    void SetSelectBB(WeaponKind kind);
    void ClearAllNewFlag();
    void OnUnlockFunction(const UnlockFunction::ClientFunc& func);

private:
    void SlideInWeaponButton();
    void OfferIfBetter(ClientEquip& weapon);

    void OnClickBulletButton(int index);
    void OnClickWeaponButton();
    void OnClickArmorButton();
    void OnClickInlayButton();
    void OnClickFightMode();
    void OnGameFightModeChanged(FightMode mode);
    void OnBulletValueChanged(const ClientBullet& stock);
    // Also hears changes made elsewhere, so the mark follows them without asking the player again.
    void OnWeaponKindChanged(WeaponKind kind) { SetSelectBB(kind); }
    void OnMainPlayerObtainItem(ClientItem& item);
    void OnMainPlayerRemoveItem(ClientItem& item);

    std::shared_ptr<Gui::GuiButton> m_FightModeBtn = Create<Gui::GuiButton>("FightMode");
    // Empty pointers until the constructor fills them, unlike the members built in place.
    std::array<std::shared_ptr<GuiBulletButton>, 4> m_BBs;
    std::shared_ptr<Gui::GuiButton> m_WeaponButton = Create<Gui::GuiButton>("WeaponButton");
    std::shared_ptr<GuiTipsButton> m_ArmorButton = Create<GuiTipsButton>("ArmorButton");
    std::shared_ptr<GuiTipsButton> m_InlayButton = Create<GuiTipsButton>("ChipButton");
    // Hides the weapon button after its stay; killed when a guide step needs the button in sight.
    Framework::ScopedTask m_WBHideTimer;
    // Kept so that a new click can complete the running slide first.
    Engine::Tween m_WBSlide;
};

} // namespace Client
