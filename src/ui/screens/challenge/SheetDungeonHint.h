#pragma once

#include "ui/SheetControl.h"
#include "ui/screens/parts/GuiViewGroup.h"

#include <array>

namespace Client {

class ChallengeReference;
class EquipReference;

// Follows a won challenge: the player's rank, what the win opens, and the equipment that now drops.
class SheetDungeonHint : public SheetControl<SheetDungeonHint> {
public:
    // The equipment in a box.
    class GuiEquipGroup : public GuiViewGroup {
    public:
        class GuiEquipItem : public Gui::GuiButton {
        public:
            // Null for a null object.
            static std::shared_ptr<GuiEquipItem> Create(Engine::SceneObject* object, const EquipReference& row,
                                                        int level);
            using GuiButton::GuiButton;

            void Refresh(const EquipReference& row, int level);

        private:
            std::shared_ptr<GuiImage> m_Level = GuiControl::Create<GuiImage>("level");
            std::shared_ptr<Gui::GuiText> m_LevelText = GuiControl::Create<Gui::GuiText>("level/Text");
            std::shared_ptr<GuiImage> m_Icon = GuiControl::Create<GuiImage>("icon");
            std::shared_ptr<Gui::GuiText> m_Name = GuiControl::Create<Gui::GuiText>("Name");
            std::shared_ptr<GuiImage> m_Color2 = GuiControl::Create<GuiImage>("color2");
        };

        using GuiViewGroup::GuiViewGroup;

        void RefreshUI(int boxId);
        void AddItem(int equipId, int level);
    };

    // Opens after `delay` seconds of game time, in place of an opening that is still pending. `onConfirm` is the way
    // out of the dungeon, so it runs once however the screen comes to close.
    static void OpenSheet(float delay, std::function<void()> onConfirm, const ChallengeReference* challenge);

    explicit SheetDungeonHint(Engine::Transform* window);

    void Init(std::function<void()> onConfirm, const ChallengeReference* challenge);

protected:
    void OnUpdate(Gui::ControlBehaviour*) override;
    void OnDestroy(Gui::ControlBehaviour*) override;

private:
    void OnClickCloseBtn();
    void Confirm();

    std::array<std::shared_ptr<Gui::GuiImage>, 3> m_Bgs;
    std::shared_ptr<Gui::GuiButton> m_CloseBtn = Create<Gui::GuiButton>("Panel/close");
    std::function<void()> m_OnConfirm;
    std::shared_ptr<Gui::GuiText> m_Rank = Create<Gui::GuiText>("Panel/rank/Desc");
    std::shared_ptr<Gui::GuiText> m_Desc = Create<Gui::GuiText>("Panel/open1/Desc");
    std::shared_ptr<GuiEquipGroup> m_EquipGroup = Create<GuiEquipGroup>("Panel/open2");
};

} // namespace Client
