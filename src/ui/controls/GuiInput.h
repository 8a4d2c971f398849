/*
 * Wraps an element's InputField as a control and keeps no copy of its text or settings. The
 * component is looked up once, in the constructor, so it must already be on the element by then.
 */
#pragma once

#include "engine/canvas/widgets/InputField.h"
#include "ui/controls/GuiControl.h"

namespace Gui {

class GuiInput : public GuiControl {
public:
    explicit GuiInput(Engine::Transform* window) : GuiControl(window), m_InputField(GetComponent<Engine::InputField>())
    {}

    Engine::InputField* GetInputField() const { return m_InputField; }

    std::string Text() const { return m_InputField->GetText(); }
    void SetText(const std::string& text) { m_InputField->SetText(text); }
    Engine::InputContentType ContentType() const { return m_InputField->ContentType(); }
    void SetContentType(Engine::InputContentType type) { m_InputField->SetContentType(type); }
    Engine::Color SelectionColor() const { return m_InputField->SelectionColor(); }
    void SetSelectionColor(Engine::Color color) { m_InputField->SetSelectionColor(color); }

    // Clears the widget's own event, so handlers connected directly through GetInputField go too.
    void KillOnEditEnd() { m_InputField->onEndEdit.Clear(); }

private:
    Engine::Ref<Engine::InputField> m_InputField;
};

} // namespace Gui
