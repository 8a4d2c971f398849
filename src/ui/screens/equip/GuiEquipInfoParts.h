#pragma once

#include "player/items/ClientItem.h"
#include "ui/screens/parts/GuiViewGroup.h"

namespace Client {

// An item's picture, name, kind and level.
class GuiEquipInfoTitle : public Gui::GuiControl {
public:
    explicit GuiEquipInfoTitle(Engine::Transform* window);

    void Show(const ClientEquip& equip);

private:
    std::shared_ptr<Gui::GuiImage> m_LevelTag = Create<Gui::GuiImage>("level");
    std::shared_ptr<Gui::GuiText> m_Level = Create<Gui::GuiText>("level/Text");
    std::shared_ptr<Gui::GuiText> m_Name = Create<Gui::GuiText>("Name");
    std::shared_ptr<Gui::GuiText> m_Kind = Create<Gui::GuiText>("Kind");
    std::shared_ptr<Gui::GuiImage> m_Equiped = Create<Gui::GuiImage>("equiped");
    std::shared_ptr<Gui::GuiImage> m_Frame = Create<Gui::GuiImage>("frame");
    std::shared_ptr<Gui::GuiImage> m_Icon = Create<Gui::GuiImage>("icon");
};

// A row for each of an item's properties.
class GuiEquipInfoPropertyViewGroup : public GuiViewGroup {
public:
    class PropertyItem : public Gui::GuiControl {
    public:
        using GuiControl::GuiControl;

        // Without a text the row hides.
        void Show(const ClientItem::PropertyText* text, const std::string& iconName);

    private:
        std::shared_ptr<Gui::GuiImage> m_PropertyIcon = Create<Gui::GuiImage>("icon");
        std::shared_ptr<Gui::GuiText> m_PropertyName = Create<Gui::GuiText>("Text");
        std::shared_ptr<Gui::GuiText> m_PropertyValue = Create<Gui::GuiText>("Value");
    };

    using GuiViewGroup::GuiViewGroup;

    void ShowItem(const ClientEquip& equip);
};

// A numbered row for each of an item's passive skills.
class GuiEquipInfoPassiveViewGroup : public GuiViewGroup {
public:
    class PassiveItem : public Gui::GuiControl {
    public:
        explicit PassiveItem(Engine::Transform* window);

        // The bonus label, and the icon that stands for `bonusName`: attack, or else armour.
        void IsShowPetInfo(bool isShown, std::string_view bonusName);
        void XLShow(int index);
        // A pet's text ends at its percentage, and an icon takes the place of the words after it.
        void Show(const ClientEquip& equip, const std::string& text, Engine::Color color);

    private:
        std::shared_ptr<Gui::GuiText> m_Text = Create<Gui::GuiText>("Text");
        std::shared_ptr<Gui::GuiText> m_IndexT = Create<Gui::GuiText>("xulie/Text");
        std::shared_ptr<Gui::GuiImage> m_attimg = Create<Gui::GuiImage>("atticon");
        std::shared_ptr<Gui::GuiImage> m_armimg = Create<Gui::GuiImage>("armicon");
        std::shared_ptr<Gui::GuiText> m_tex = Create<Gui::GuiText>("Tex");
    };

    using GuiViewGroup::GuiViewGroup;

    void ShowItem(const ClientEquip& equip);

private:
    std::shared_ptr<GuiControl> m_EmptyNote = Create<GuiControl>("empty");
};

} // namespace Client
