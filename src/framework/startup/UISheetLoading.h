#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Framework {

// Shown while files are copied or downloaded. It is built in, because no bundle can be read yet.
class UISheetLoading : public Engine::Behaviour {
public:
    // The open screen, or a new one.
    static UISheetLoading& OpenSheet();
    static void CloseSheet();
    static bool IsOpen();

    // Fractions from 0 to 1. The total's bar is hidden while it is 0.
    void SetLoadPerc(float perc);
    void SetTotalProgress(float perc);
    void SetTips(std::string msg);
    void Reset();

    // An empty `msg` leaves the question about mobile data in place.
    void OpenHintBox(std::function<void(bool)> onConfirm, const std::string& msg);
    void TriggerHintBox(bool show);
    void OnConfirm() { Answer(true); }
    void OnCancel() { Answer(false); }

    void DescribeFields(Engine::FieldList& fields) override;
    void Awake() override;

private:
    void BindButton(Engine::Button& button, std::string caption, bool answer);
    void SetQuestion(const std::string& question);
    void Answer(bool yes);

    Engine::Ref<Engine::SceneObject> m_HintBox;
    Engine::Ref<Engine::Button> m_ConfirmButton;
    Engine::Ref<Engine::Button> m_CancelButton;
    Engine::Ref<Engine::Image> m_ProgressAll;
    Engine::Ref<Engine::Image> m_ProgressCur;
    Engine::Ref<Engine::Text> m_TextPercAll;
    Engine::Ref<Engine::Text> m_TextPercCur;
    Engine::Ref<Engine::Text> m_Tips;
    Engine::Ref<Engine::SceneObject> m_Content; // the total's bar and text
    std::string m_ChineseQuestion;

    std::function<void(bool)> m_OnConfirmClick;
    Engine::Connections m_Connections;
};

} // namespace Framework
