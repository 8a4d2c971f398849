#pragma once

#include "framework/enums/ItemEnums.h"
#include "framework/schedule/ScheduleManager.h"
#include "player/progress/UnlockFunction.h"
#include "ui/controls/GuiToggle.h"
#include "ui/screens/parts/GuiViewGroup.h"

namespace Client {

class ClientEquip;
class ClientItem;

// The equipment of one type, a row for each item, under the tabs that choose the type.
class GuiEquipPanel : public GuiViewGroup {
public:
    class GuiEquipItem : public Gui::GuiButton {
    public:
        // Null for a null object. A row without an item does nothing when clicked.
        static GuiEquipItem* Create(Engine::SceneObject* object, ClientEquip* equip);

        explicit GuiEquipItem(Engine::Transform* window);

        void Refresh(const ClientEquip& equip);
        // The item's unique id, which the row is named after; 0 when its name is no number.
        std::uint32_t GetUid() const;
        GuiImage* Icon() const { return m_Icon.get(); }
        bool Selected() const { return m_Sel->Visible(); }
        void SetSelected(bool isSelected) { m_Sel->SetVisible(isSelected); }

    private:
        void OnClickItem(ClientEquip* equip);

        std::shared_ptr<GuiImage> m_Sel = GuiButton::Create<GuiImage>("selected");
        std::shared_ptr<GuiImage> m_Level = GuiButton::Create<GuiImage>("level");
        std::shared_ptr<Gui::GuiText> m_LevelText = m_Level->Create<Gui::GuiText>("Text");
        std::shared_ptr<GuiImage> m_Icon = GuiButton::Create<GuiImage>("icon");
        std::shared_ptr<Gui::GuiText> m_Name = GuiButton::Create<Gui::GuiText>("Name");
        std::shared_ptr<GuiImage> m_Equiped = GuiButton::Create<GuiImage>("equiped");
        std::shared_ptr<GuiImage> m_Color2 = GuiButton::Create<GuiImage>("color2");
    };

    // Bodies and pets share the screen; weapons have it to themselves.
    class GuiToggleGroup : public Gui::GuiControl {
    public:
        explicit GuiToggleGroup(Engine::Transform* window);

        // Gives the type to list, which a tutorial step may overrule.
        EquipType Init(EquipType type);
        void RefreshPetCount();

    private:
        std::shared_ptr<Gui::GuiToggle> CreateTab(std::string_view path, EquipType type);
        void OnUnlockFunction(const UnlockFunction::ClientFunc& func);
        void OnValueChanged(bool isOn, EquipType type);

        std::shared_ptr<Gui::GuiToggle> m_Check1 = CreateTab("Toggle1", EquipType::Body);
        std::shared_ptr<Gui::GuiToggle> m_Check2 = CreateTab("Toggle2", EquipType::Pet);
        std::shared_ptr<Gui::GuiToggle> m_Check3 = CreateTab("Toggle3", EquipType::Weapon);
    };

    explicit GuiEquipPanel(Engine::Transform* window);

    void Init(EquipType type);
    EquipType SelectedType() const { return m_EquipTypeSelected; }
    // Lists that type, with nothing selected.
    void SetSelToggle(EquipType type);
    // Best first, scrolled to what is worn.
    void RefreshUI(EquipType type);
    void SetItemSelected(GuiEquipItem* row);

    GuiEquipItem* AddItem(ClientEquip& equip);
    void RemoveItem(const ClientEquip& equip);
    // Null when the item is not listed.
    GuiEquipItem* FindItem(std::uint32_t uid) const;

    // Either may be null.
    void OnWearEquip(const ClientEquip* oldEquip, const ClientEquip* newEquip);

private:
    void PointAtGuidedItem();
    void ShowWhetherEmpty();
    void OnMPObtainItem(ClientItem& item);
    void OnMPRemoveItem(ClientItem& item);

    std::shared_ptr<GuiToggleGroup> m_ToggleGroup = Create<GuiToggleGroup>("ToggleGroup");
    std::shared_ptr<GuiControl> m_EmptyNote = Create<GuiControl>("empty");
    EquipType m_EquipTypeSelected = EquipType::Weapon;
    Engine::Ref<GuiEquipItem> m_CurItemSelected;
    Framework::ScopedTask m_GuideTask;
};

} // namespace Client
