#pragma once

#include "engine/animation/Tween.h"
#include "ui/controls/GuiButton.h"

#include <array>

namespace Client {

class Battle;
class ClientChallenge;

// One challenge's boss, with the buttons that turn the page and start the fight.
class GuiChallengePanel : public Gui::GuiControl {
public:
    // The boss's name and its model, or its portrait in a layout that has no place for a model.
    class GuiBoss : public Gui::GuiImage {
    public:
        explicit GuiBoss(Engine::Transform* window);

        virtual void RefreshUI(const ClientChallenge& challenge);

    private:
        void ShowModel(const std::string& name);

        std::shared_ptr<GuiImage> m_BossIcon = Create<GuiImage>("icon");
        Engine::Ref<Engine::Transform> m_BossModel = FindChild("model");
        std::shared_ptr<Gui::GuiText> m_Name = Create<Gui::GuiText>("np/Name");
        std::shared_ptr<Gui::GuiText> m_Page = Create<Gui::GuiText>("np/Page");
        std::shared_ptr<GuiImage> m_WonStamp = Create<GuiImage>("won");
    };

    // Also tells how hard the boss is, and how far away.
    class GuiBoss1 : public GuiBoss {
    public:
        explicit GuiBoss1(Engine::Transform* window);

        void RefreshUI(const ClientChallenge& challenge) override;

    private:
        std::array<std::shared_ptr<GuiImage>, 6> m_Stars;
        std::shared_ptr<GuiImage> m_Progress = Create<GuiImage>("progress/progressbar/progress");
        std::shared_ptr<Gui::GuiText> m_ProgressValue = Create<Gui::GuiText>("progress/Text");
        std::shared_ptr<Gui::GuiText> m_BoxDesc = Create<Gui::GuiText>("progress/Desc");
    };

    // The last boss keeps that to itself.
    class GuiBoss2 : public GuiBoss {
    public:
        using GuiBoss::GuiBoss;
    };

    explicit GuiChallengePanel(Engine::Transform* window);

    // Null shows the first challenge.
    void SetCurrent(ClientChallenge* current);
    void RefreshUI();
    // Slides in from the left.
    void PopTips(Engine::Transform* target);

private:
    void OnClickBtn(const Gui::GuiButton* button);
    void OnStageEnd(const Battle& battle);
    void Enter();

    std::shared_ptr<Gui::GuiButton> m_LeftBtn = Create<Gui::GuiButton>("leftBtn");
    std::shared_ptr<Gui::GuiButton> m_RightBtn = Create<Gui::GuiButton>("rightBtn");
    std::shared_ptr<Gui::GuiButton> m_ChallengeBtn = Create<Gui::GuiButton>("Button");
    ClientChallenge* m_Current = nullptr;
    std::shared_ptr<GuiBoss1> m_Boss1 = Create<GuiBoss1>("boss");
    std::shared_ptr<GuiBoss2> m_Boss2 = Create<GuiBoss2>("boss2");
    Engine::Tween m_Tweener;
    std::shared_ptr<Gui::GuiText> m_Title = Create<Gui::GuiText>("title");
};

} // namespace Client
