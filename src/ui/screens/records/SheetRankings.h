#pragma once

#include "engine/animation/Tween.h"
#include "engine/canvas/widgets/Dropdown.h"
#include "ui/SheetControl.h"
#include "ui/controls/GuiInput.h"
#include "ui/screens/parts/GuiViewGroup.h"

namespace Client {

class ClientSimPlayer;

// The world ranking, scrolled to the player's own row.
class GuiRankingsInfo : public GuiViewGroup {
public:
    using GuiViewGroup::GuiViewGroup;

    void Show();
    void ShowItem(int index, const ClientSimPlayer& player);
    // The first four places, counted from 0, have icons of their own; the others share one.
    static std::shared_ptr<Engine::Sprite> GetRankingsIcon(int rank);
};

// The world ranking, and the name and nation under which the player appears in it.
class SheetRankings : public SheetButton<SheetRankings> {
public:
    explicit SheetRankings(Engine::Transform* window);

    void RankingsShow() { m_Info->Show(); }
    void AddName();
    void InitDropdown();
    // Both close the screen. An empty input keeps the old name.
    void SetSelfName();
    void SetSelfNation(int index);
    // Drops in from above.
    void PopTips(Engine::Transform* target);

private:
    static void OnClickBlankSpace() { CloseSheet(); }

    std::shared_ptr<GuiRankingsInfo> m_Info = Create<GuiRankingsInfo>("rankings");
    std::shared_ptr<Gui::GuiInput> m_Inputfield = Create<Gui::GuiInput>("InputField");
    std::shared_ptr<Gui::GuiButton> m_ConfirmBtn = Create<Gui::GuiButton>("confirm");
    Engine::Ref<Engine::Dropdown> m_Dropdown =
        Create<Gui::GuiImage>("nationDropdown")->GetComponent<Engine::Dropdown>();
    std::vector<std::string> m_Nationname;
    Engine::Tween m_Tweener;
};

} // namespace Client
