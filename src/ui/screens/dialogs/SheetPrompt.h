#pragma once

#include "ui/SheetControl.h"

namespace Client {

// A question with a confirm and a cancel button, above all other screens.
class SheetPrompt : public SheetControl<SheetPrompt> {
public:
    using Action = std::function<void()>;

    // The title and either action may be empty.
    static SheetPrompt* OpenSheet(const std::string& title, const std::string& message, Action onConfirm,
                                  Action onCancel);

    explicit SheetPrompt(Engine::Transform* window);

    void Init(const std::string& title, const std::string& message, Action onConfirm, Action onCancel);

private:
    void OnClickButton(const Gui::GuiButton* button);

    std::shared_ptr<Gui::GuiText> m_Title = Create<Gui::GuiText>("Panel/Title");
    std::shared_ptr<Gui::GuiImage> m_TitleBar = Create<Gui::GuiImage>("Panel/titlebar");
    std::shared_ptr<Gui::GuiText> m_Message = Create<Gui::GuiText>("Panel/Desc");
    std::shared_ptr<Gui::GuiButton> m_ConfrimBtn = Create<Gui::GuiButton>("Panel/confirm");
    std::shared_ptr<Gui::GuiButton> m_CancelBtn = Create<Gui::GuiButton>("Panel/cancel");
    Action m_OnConfirm;
    Action m_OnCancel;
};

} // namespace Client
