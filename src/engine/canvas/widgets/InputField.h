/*
 * Declares an editable line of text that is both the stored value and the state of its edit.
 * Pointer handlers and Update drive the private editing methods, which keep m_Caret and
 * m_SelectionAnchor within the text, and Refresh draws the result.
 */
#pragma once

#include "engine/canvas/widgets/Selectable.h"
#include "engine/core/Event.h"

#include <array>
#include <cstdint>
#include <string>

namespace Engine {

class Image;
class Text;
struct KeyInput;

enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };

// The names stand in the order of the enumerators, so a new content type needs its name at the
// same place and a larger array.
constexpr auto EnumNames(InputContentType)
{
    return std::array<std::string_view, 5>{"Standard", "IntegerNumber", "DecimalNumber", "Alphanumeric", "Password"};
}

// One line of editable text, never read as markup. A press on it gives it the keyboard; Enter, Escape or a press
// elsewhere ends the edit.
class InputField : public Selectable, public IDragHandler {
public:
    // Raised by SetText as well as by typing, but only if the text differs.
    Event<const std::string&> onValueChanged;
    // Raised at the end of each edit, changed or not, and also when disabling the field ends it.
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return m_Text; }
    // Filtered and limited like typed text.
    void SetText(const std::string& text);
    InputContentType ContentType() const { return m_ContentType; }
    void SetContentType(InputContentType type);
    Color SelectionColor() const { return m_SelectionColor; }
    void SetSelectionColor(Color color) { m_SelectionColor = color; }
    bool IsFocused() const { return m_IsFocused; }

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void DescribeFields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The caret may lie on either side of the anchor: anchor 5 and caret 2 select 2 to 5. Equal
    // positions select nothing.
    std::size_t SelectionStart() const { return std::min(m_Caret, m_SelectionAnchor); }
    std::size_t SelectionEnd() const { return std::max(m_Caret, m_SelectionAnchor); }

    void BeginEdit();
    void EndEdit();
    void HandleKey(const KeyInput& key);
    void HandleShortcut(const KeyInput& key);
    void MoveCaret(std::size_t index, bool selects);
    void ReplaceSelection(std::string_view text);
    bool Accepts(char32_t character, std::u32string_view before, std::u32string_view after) const;
    std::size_t IndexAt(const PointerEvent& event) const;

    void Refresh();
    std::u32string VisiblePart(const std::u32string& shown, std::size_t caret);
    void ShowMarker(Ref<Image>& marker, const char* name, float left, float right, Color color);

    std::string m_Text;
    Ref<Text> m_TextComponent;
    Ref<SceneObject> m_Placeholder;
    int m_CharacterLimit = 0;
    InputContentType m_ContentType = InputContentType::Standard;
    Color m_SelectionColor{0.3f, 0.65f, 1, 0.5f};

    // Positions count characters.
    std::size_t m_Caret = 0;
    // The end of the selection that stays put while the caret moves.
    std::size_t m_SelectionAnchor = 0;
    std::size_t m_FirstVisible = 0;
    Ref<Image> m_CaretMarker;
    Ref<Image> m_SelectionMarker;
    double m_BlinkStart = 0;
    // Matches no frame until the first press.
    std::int64_t m_PressFrame = -1;
    bool m_IsFocused = false;
};

} // namespace Engine
