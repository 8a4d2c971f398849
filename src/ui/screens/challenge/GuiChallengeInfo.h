#pragma once

#include "engine/animation/Tween.h"
#include "framework/tables/items/BoxReference.h"
#include "ui/screens/parts/GuiViewGroup.h"

namespace Client {

// The entries of a reward box.
class GuiChallengeInfoView : public GuiViewGroup {
public:
    using GuiViewGroup::GuiViewGroup;

    void ShowBox(const BoxReference& box);
    // What is neither known equipment nor a known chip keeps the look of the template's row.
    void ShowItem(const BoxReference::BoxItem& entry);
};

// What winning a challenge pays.
class GuiChallengeInfo : public Gui::GuiImage {
public:
    explicit GuiChallengeInfo(Engine::Transform* window);

    // Hides itself for an unknown box.
    void Show(int boxId);
    // Slides in from the right.
    void PopTips(Engine::Transform* target);

private:
    std::shared_ptr<Gui::GuiText> m_BoxName = Create<Gui::GuiText>("title/Name");
    std::shared_ptr<Gui::GuiText> m_BoxDesc1 = Create<Gui::GuiText>("title/Desc1");
    std::shared_ptr<Gui::GuiText> m_BoxDesc2 = Create<Gui::GuiText>("title/Desc2");
    std::shared_ptr<GuiChallengeInfoView> m_View = Create<GuiChallengeInfoView>("list");
    Engine::Tween m_Tweener;
};

} // namespace Client
