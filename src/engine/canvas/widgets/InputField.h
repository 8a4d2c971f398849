#pragma once

#include "engine/canvas/widgets/Selectable.h"
#include "engine/core/Event.h"

#include <array>
#include <string>

namespace Engine {

class Image;
class Text;

enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };

constexpr auto EnumNames(InputContentType)
{
    return std::array<std::string_view, 5>{"Standard", "IntegerNumber", "DecimalNumber", "Alphanumeric", "Password"};
}

// One line of editable text. A press on it gives it the keyboard; Enter, Escape or a press elsewhere ends the edit.
class InputField : public Selectable {
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    std::string GetText() const;
    void SetText(const std::string& text);
    InputContentType ContentType() const { return m_ContentType; }
    void SetContentType(InputContentType type);
    Color SelectionColor() const { return m_SelectionColor; }
    void SetSelectionColor(Color color) { m_SelectionColor = color; }
    bool IsFocused() const { return m_IsFocused; }

private:
    InputContentType m_ContentType = InputContentType::Standard;
    Color m_SelectionColor{0.3f, 0.65f, 1, 0.5f};
    bool m_IsFocused = false;
};

} // namespace Engine
