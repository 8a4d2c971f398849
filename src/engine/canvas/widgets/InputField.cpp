/*
 * Edits a line of text whose caret and selection count decoded characters, while m_Text itself
 * holds UTF-8. A press starts the edit, after which Update passes the frame's key events to
 * HandleKey. Changes to the text run through ReplaceSelection, which asks Accepts about each new
 * character. Refresh then derives what is drawn: the visible slice, the placeholder and the two
 * markers. The fields share s_KeyboardOwner, which keeps one that ends its edit from stopping text
 * input for another that has just begun.
 */
#include "engine/canvas/widgets/InputField.h"

#include "engine/backend/Input.h"
#include "engine/backend/Screen.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/core/text/Strings.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

#include <cmath>

namespace Engine {

namespace {

constexpr double BlinkSeconds = 1;
constexpr float CaretWidth = 2;
constexpr float MarkerHeight = 1.2f; // ems

RunLocal<Ref<InputField>> s_KeyboardOwner;

bool IsDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

bool WasPressedAnywhere()
{
    return std::ranges::count(Input::PointerEvents(), PointerInput::Kind::Down, &PointerInput::kind) > 0;
}

float EmOf(Text& text)
{
    // A size of zero or less on the text stands for the font's own size.
    return static_cast<float>(text.FontSize() > 0 ? text.FontSize() : text.GetFont()->Size());
}

} // namespace

void InputField::SetText(const std::string& text)
{
    // Selects the whole old text, so that ReplaceSelection swaps it out, filters the new one and
    // leaves the caret at its end.
    m_SelectionAnchor = 0;
    m_Caret = Utf8::Length(m_Text);
    ReplaceSelection(std::string(text));
    Refresh();
}

void InputField::SetContentType(InputContentType type)
{
    // Text already held stays, even if the new type would refuse it; the filter applies to later
    // input.
    m_ContentType = type;
    Refresh();
}

void InputField::OnPointerDown(PointerEvent& event)
{
    Selectable::OnPointerDown(event);
    if (!Interactable())
        return;
    // Keeps Update from taking the press that starts the edit for one elsewhere, which would end
    // it in the same frame.
    m_PressFrame = Time::FrameCount();
    BeginEdit();
    MoveCaret(IndexAt(event), false);
}

void InputField::OnDrag(PointerEvent& event)
{
    if (m_IsFocused)
        MoveCaret(IndexAt(event), true);
}

void InputField::DescribeFields(FieldList& fields)
{
    Selectable::DescribeFields(fields);
    fields("text", m_Text)("textComponent", m_TextComponent)("placeholder", m_Placeholder);
    fields("characterLimit", m_CharacterLimit)("contentType", m_ContentType)("selectionColor", m_SelectionColor);
}

void InputField::OnEnable()
{
    Selectable::OnEnable();
    if (const Transform* child = GetTransform()->Find("Text"); child && !m_TextComponent)
        m_TextComponent = child->GetComponent<Text>();
    if (const Transform* child = GetTransform()->Find("Placeholder"); child && !m_Placeholder)
        m_Placeholder = child->GetSceneObject();
    if (m_TextComponent) {
        // Markup, wrapping and shrinking would break the match between character indices and
        // positions on a single line, on which IndexAt and VisiblePart rely.
        m_TextComponent->SetSupportRichText(false);
        m_TextComponent->SetWrap(false);
        m_TextComponent->SetShrink(false);
    }
    Refresh();
}

void InputField::OnDisable()
{
    Selectable::OnDisable();
    EndEdit();
}

void InputField::Update()
{
    if (!m_IsFocused)
        return;
    // The focus is checked for each key, because Enter or Escape may end the edit halfway through
    // the frame's events.
    for (const KeyInput& key : Input::KeyEvents())
        if (m_IsFocused)
            HandleKey(key);
    if (!Interactable() || (WasPressedAnywhere() && m_PressFrame != Time::FrameCount()))
        EndEdit();
    // Runs each frame of an edit, as the blinking caret and the composition change without any key
    // reaching HandleKey.
    Refresh();
}

void InputField::BeginEdit()
{
    m_IsFocused = true;
    *s_KeyboardOwner = this;
    Input::StartTextInput(m_RectTransform->ScreenRect(GetCanvas()->WorldCamera()));
}

void InputField::EndEdit()
{
    // Clearing the flag first makes a repeated call do nothing, so onEndEdit is raised once for
    // each edit, even if a listener disables the field.
    if (!std::exchange(m_IsFocused, false))
        return;
    // Another field may have taken the keyboard in this very frame.
    if (*s_KeyboardOwner == this)
        Input::StopTextInput();
    m_FirstVisible = 0;
    onEndEdit(m_Text);
}

void InputField::HandleKey(const KeyInput& key)
{
    if (key.kind == KeyInput::Kind::Text)
        return ReplaceSelection(key.text);
    // While it composes, the keys belong to the input method.
    if (key.kind == KeyInput::Kind::Up || !Input::Composition().empty())
        return;

    const std::size_t length = Utf8::Length(m_Text);
    const std::size_t previous = m_Caret > 0 ? m_Caret - 1 : 0;
    const std::size_t next = std::min(m_Caret + 1, length);
    const bool hasSelection = m_Caret != m_SelectionAnchor;
    switch (key.key) {
    case Key::Enter:
    case Key::Escape: return EndEdit();
    // Without shift, an arrow collapses a selection to its edge: with 2 to 5 selected, Left goes
    // to 2 and Right to 5.
    case Key::Left: return MoveCaret(hasSelection && !key.shift ? SelectionStart() : previous, key.shift);
    case Key::Right: return MoveCaret(hasSelection && !key.shift ? SelectionEnd() : next, key.shift);
    case Key::Home: return MoveCaret(0, key.shift);
    case Key::End: return MoveCaret(length, key.shift);
    case Key::Backspace:
    case Key::Delete:
        // With nothing selected, the neighbouring character is selected first. At caret 3,
        // Backspace selects 2 to 3; at the start of the text the selection stays empty and nothing
        // is removed.
        if (!hasSelection)
            MoveCaret(key.key == Key::Backspace ? previous : next, true);
        return ReplaceSelection("");
    default:
        if (key.control)
            HandleShortcut(key);
    }
}

void InputField::HandleShortcut(const KeyInput& key)
{
    if (key.key == Key::A) {
        MoveCaret(0, false);
        MoveCaret(Utf8::Length(m_Text), true);
    } else if (key.key == Key::V) {
        ReplaceSelection(Clipboard::GetText());
    } else if ((key.key == Key::C || key.key == Key::X) && m_Caret != m_SelectionAnchor) {
        // A password never reaches the clipboard from here, though X still removes the selection.
        if (m_ContentType != InputContentType::Password)
            Clipboard::SetText(
                Utf8::Encode(Utf8::Decode(m_Text).substr(SelectionStart(), SelectionEnd() - SelectionStart())));
        if (key.key == Key::X)
            ReplaceSelection("");
    }
}

void InputField::MoveCaret(std::size_t index, bool selects)
{
    m_Caret = index;
    if (!selects)
        m_SelectionAnchor = index;
    // Restarts the blink, so the caret is lit right after it moves.
    m_BlinkStart = Time::UnscaledNow();
}

void InputField::ReplaceSelection(std::string_view text)
{
    const std::u32string old = Utf8::Decode(m_Text);
    std::u32string before = old.substr(0, SelectionStart());
    const std::u32string after = old.substr(SelectionEnd());
    // Accepted characters join `before` at once and count when the next is judged: "1.2.3" pasted
    // into an empty DecimalNumber field becomes "1.23".
    for (const char32_t character : Utf8::Decode(text))
        if (Accepts(character, before, after))
            before += character;

    // The caret moves before the event is raised, so a listener that sets the text again has the
    // last word on it.
    MoveCaret(before.size(), false);
    if (before + after != old) {
        m_Text = Utf8::Encode(before + after);
        onValueChanged(m_Text);
    }
}

bool InputField::Accepts(char32_t character, std::u32string_view before, std::u32string_view after) const
{
    // The selection is in neither part, so typing over it works in a full field. With a limit of 5
    // and two of five characters selected, 2 + 1 leaves room for two. A limit of 0 means none.
    const bool isFull = m_CharacterLimit > 0 && std::ssize(before) + std::ssize(after) >= m_CharacterLimit;
    if (isFull || character < U' ' || character == U'\x7f')
        return false;
    // A minus fits only at the very start, and no digit or second minus may go in front of it.
    const bool fitsInteger = !after.starts_with(U'-') && (IsDigit(character) || (character == U'-' && before.empty()));
    const bool hasPoint = before.find(U'.') != before.npos || after.find(U'.') != after.npos;
    switch (m_ContentType) {
    case InputContentType::IntegerNumber: return fitsInteger;
    case InputContentType::DecimalNumber: return fitsInteger || (character == U'.' && !hasPoint);
    case InputContentType::Alphanumeric:
        return IsDigit(character) || (character >= U'a' && character <= U'z') ||
               (character >= U'A' && character <= U'Z');
    default: return true;
    }
}

std::size_t InputField::IndexAt(const PointerEvent& event) const
{
    const std::size_t length = Utf8::Length(m_Text);
    if (!m_TextComponent)
        return length;
    Text& text = *m_TextComponent;
    const float x = text.GetRectTransform()->ScreenToLocal(event.position, event.pressCamera).x;
    const std::size_t visible = Utf8::Length(text.GetText());
    std::size_t index = 0;
    // Passes a character once the pointer is beyond its middle: for one from 10 to 20, x = 14
    // stays before it and 16 goes after.
    while (index < visible && x > (text.CharacterX(index) + text.CharacterX(index + 1)) / 2)
        ++index;
    // The drawn text may include a composition that m_Text lacks, hence the cap.
    return std::min(m_FirstVisible + index, length);
}

void InputField::Refresh()
{
    std::u32string shown = Utf8::Decode(m_Text);
    const std::u32string composition = m_IsFocused ? Utf8::Decode(Input::Composition()) : U"";
    // Only the shown copy gets the composition; m_Text changes when the text arrives as a key
    // event.
    shown.insert(m_Caret, composition);
    if (m_ContentType == InputContentType::Password)
        shown.assign(shown.size(), U'*');
    if (m_Placeholder)
        m_Placeholder->SetActive(shown.empty());
    if (!m_TextComponent || !m_TextComponent->GetFont())
        return;

    // A caret at 0 scrolls an unfocused field back to its start.
    const std::size_t caret = m_IsFocused ? m_Caret + composition.size() : 0;
    m_TextComponent->SetText(Utf8::Encode(VisiblePart(shown, caret)));
    // The markers are first made when the field gains focus. From then on this continues without
    // focus too, so that ShowMarker can switch them off.
    if (!m_IsFocused && !m_CaretMarker)
        return;

    const auto xOf = [&](std::size_t index) {
        // Indices left of the visible part map to its first position instead of wrapping below
        // zero: with m_FirstVisible at 5, 2 becomes 0 and 8 becomes 3.
        return m_TextComponent->CharacterX(index - std::min(index, m_FirstVisible));
    };
    // What is being composed is marked like a selection.
    const std::size_t markStart = composition.empty() ? SelectionStart() : m_Caret;
    const std::size_t markEnd = composition.empty() ? SelectionEnd() : caret;
    ShowMarker(m_SelectionMarker, "Selection", xOf(markStart), xOf(markEnd), m_SelectionColor);
    const bool isLit = std::fmod(Time::UnscaledNow() - m_BlinkStart, BlinkSeconds) < BlinkSeconds / 2;
    ShowMarker(m_CaretMarker, "Caret", xOf(caret), xOf(caret) + (isLit ? CaretWidth : 0), m_TextComponent->GetColor());
}

// Scrolls the line just far enough to keep the caret in view and the field full.
std::u32string InputField::VisiblePart(const std::u32string& shown, std::size_t caret)
{
    Text& text = *m_TextComponent;
    const auto countThatFit = [&text](auto first, auto last) {
        float room = text.GetRectTransform()->Size().x;
        std::size_t count = 0;
        for (; first != last && (room -= text.GetFont()->Advance(*first, EmOf(text))) >= 0; ++first)
            ++count;
        return count;
    };
    const std::u32string_view all = shown;
    const std::u32string_view head = all.substr(0, caret);
    const std::size_t earliest = caret - countThatFit(head.rbegin(), head.rend());
    const std::size_t latest = std::min(caret, all.size() - countThatFit(all.rbegin(), all.rend()));
    // `earliest` still fits the caret, and `latest` still fills the field. With room for 5 equal
    // characters out of 12 and the caret at 8, they are 3 and 7: a start of 0 moves to 3, and one
    // of 9 to 7.
    m_FirstVisible = std::max(earliest, std::min(m_FirstVisible, latest));

    const std::u32string_view tail = all.substr(m_FirstVisible);
    return std::u32string(tail.substr(0, countThatFit(tail.begin(), tail.end())));
}

void InputField::ShowMarker(Ref<Image>& marker, const char* name, float left, float right, Color color)
{
    const RectTransform& line = *m_TextComponent->GetRectTransform();
    if (!marker) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform()->SetParent(line.GetTransform(), false);
        marker = object->AddComponent<Image>();
        // Otherwise the marker could catch presses meant for the field.
        marker->SetRaycastTarget(false);
    }
    // An empty selection and the dark half of the blink both arrive with zero width.
    marker->SetEnabled(m_IsFocused && right > left);
    marker->SetColor(color);
    marker->GetRectTransform()->SetSizeDelta({right - left, EmOf(*m_TextComponent) * MarkerHeight});
    marker->GetTransform()->SetLocalPosition({(left + right) / 2, line.GetRect().Center().y, 0});
}

} // namespace Engine
