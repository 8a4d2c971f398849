#pragma once

#include "framework/tables/items/BoxReference.h"
#include "ui/controls/GuiImage.h"
#include "ui/controls/GuiText.h"

namespace Client {

class EquipReference;

// One slot of the lucky wheel.
class GuiTurntableItem : public Gui::GuiControl {
public:
    explicit GuiTurntableItem(Engine::Transform* window);

    // Null while it is empty.
    const EquipReference* EquipRef() const { return m_EquipRef; }
    int Level() const { return m_Level; }
    bool Selected() const { return m_PickImg->Visible(); }
    void SetSelected(bool isLit) { m_PickImg->SetVisible(isLit); }

    // An entry that is no known equipment leaves the slot as it is.
    void Set(const BoxReference::BoxItem& entry);
    void Show(const EquipReference& row, int level);

private:
    std::shared_ptr<Gui::GuiImage> m_PickImg = Create<Gui::GuiImage>("pick");
    std::shared_ptr<Gui::GuiImage> m_BoxImg = Create<Gui::GuiImage>("box");
    std::shared_ptr<Gui::GuiImage> m_IconImg = Create<Gui::GuiImage>("box/icon");
    std::shared_ptr<Gui::GuiImage> m_ColorImg = Create<Gui::GuiImage>("box/color");
    std::shared_ptr<Gui::GuiText> m_LevelText = Create<Gui::GuiText>("box/color/Text");
    const EquipReference* m_EquipRef = nullptr;
    int m_Level = 0;
};

} // namespace Client
