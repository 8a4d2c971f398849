/*
 * Shows a list of options as a copy of a template object and keeps the chosen index in step with a
 * caption. A click leads to Show, which places a blocker, clones the template, lets AddRows fill
 * it and scrolls to the current value. A press on a row or on the blocker ends in Hide, which
 * drops the connections and destroys both objects. Whether m_List is null tells closed from open.
 */
#include "engine/canvas/widgets/Dropdown.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/core/text/Format.h"
#include "engine/scene/Fields.h"

namespace Engine {

namespace {

constexpr int ListSortingOrder = 30'000;

void DrawAt(SceneObject& object, int sortingOrder)
{
    auto* canvas = object.GetOrAddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
}

// Slides it up or down as far as it sticks out.
void KeepOnCanvas(RectTransform& list, const RectTransform& canvas)
{
    const Rect box = list.WorldRect();
    const Rect room = canvas.WorldRect();
    // A canvas from 0 to 600 and a list from -50 to 150 give a shift of 50 - 0, so the list ends
    // up at 0 to 200.
    const float shift = std::max(0.f, room.y - box.y) - std::max(0.f, box.Max().y - room.Max().y);
    list.GetTransform()->SetPosition(list.GetTransform()->Position() + Vector3(0, shift, 0));
}

} // namespace

void Dropdown::SetOptions(std::vector<std::string> options)
{
    // The rows of an open list carry indices into the old options, so the list closes before these
    // are replaced.
    Hide();
    m_Options = std::move(options);
    // Clamps the old index to the new options and renews the caption without raising the event.
    SetValueWithoutNotify(m_Value);
}

void Dropdown::SetValue(int index)
{
    const int before = m_Value;
    SetValueWithoutNotify(index);
    if (m_Value != before)
        onValueChanged(m_Value);
}

void Dropdown::SetValueWithoutNotify(int index)
{
    // With three options, 7 becomes 2. With none, the upper bound is -1 and the outer max still
    // yields 0.
    m_Value = std::max(0, std::min(index, static_cast<int>(m_Options.size()) - 1));
    if (m_CaptionText)
        m_CaptionText->SetText(m_Options.empty() ? "" : m_Options[m_Value]);
}

void Dropdown::Show()
{
    if (m_List || !m_Template || m_Options.empty() || !GetCanvas())
        return;
    AddBlocker();
    m_List = Instantiate(*m_Template, m_Template->GetTransform()->Parent());
    m_List->SetName("Dropdown List");
    m_List->SetActive(true);
    DrawAt(*m_List, ListSortingOrder);
    if (const auto* row = m_List->GetComponentInChildren<Toggle>(true))
        AddRows(*row->GetTransform());

    // The rows are new, so the list has to be laid out before its rectangle is measured and its
    // scroll position set.
    Layout::Flush();
    KeepOnCanvas(*RectTransform::Require(*m_List), *GetCanvas()->RootCanvas().GetRectTransform());
    // The first option maps to 1, the top, and the last to 0: value 1 of five options gives 1 -
    // 1/4 = 0.75. A single option would divide by zero.
    if (auto* view = m_List->GetComponent<ScrollRect>(); view && m_Options.size() > 1)
        view->SetVerticalNormalizedPosition(1 - static_cast<float>(m_Value) / static_cast<float>(m_Options.size() - 1));
}

void Dropdown::Hide()
{
    m_ListConnections.Clear();
    Destroy(std::exchange(m_List, nullptr).Get());
    Destroy(std::exchange(m_Blocker, nullptr).Get());
}

void Dropdown::OnPointerClick(PointerEvent&)
{
    if (Interactable())
        Show();
}

void Dropdown::DescribeFields(FieldList& fields)
{
    Selectable::DescribeFields(fields);
    fields("options", m_Options)("value", m_Value)("captionText", m_CaptionText)("template", m_Template);
}

void Dropdown::OnEnable()
{
    Selectable::OnEnable();
    if (const Transform* label = GetTransform()->Find("Label"); label && !m_CaptionText)
        m_CaptionText = label->GetComponent<Text>();
    if (const Transform* list = GetTransform()->Find("Template"); list && !m_Template)
        m_Template = list->GetSceneObject();
    SetValueWithoutNotify(m_Value);
}

void Dropdown::OnDisable()
{
    Selectable::OnDisable();
    Hide();
}

// An invisible button behind the list and over everything else, which closes it.
void Dropdown::AddBlocker()
{
    m_Blocker = SceneObject::Create("Blocker");
    m_Blocker->GetTransform()->SetParent(GetCanvas()->RootCanvas().GetTransform(), false);
    RectTransform& rect = *RectTransform::Require(*m_Blocker);
    // Anchors from corner to corner with zero offsets make it cover the whole root canvas.
    rect.SetAnchors(Vector2(0), Vector2(1));
    rect.SetOffsets({}, {});
    m_Blocker->AddComponent<Image>()->SetColor(Color::Clear);
    m_ListConnections += m_Blocker->AddComponent<Button>()->onClick.Connect([this] { Hide(); });
    DrawAt(*m_Blocker, ListSortingOrder - 1);
}

void Dropdown::AddRows(Transform& rowTemplate)
{
    // Only the copies are to be seen, so the row they are made from is switched off and each copy
    // on.
    rowTemplate.GetSceneObject()->SetActive(false);
    for (int index = 0; index < std::ssize(m_Options); ++index) {
        SceneObject& row = *Instantiate(*rowTemplate.GetSceneObject(), rowTemplate.Parent());
        row.SetName(Format("Item {0}", index));
        row.SetActive(true);
        if (auto* label = row.GetComponentInChildren<Text>())
            label->SetText(m_Options[index]);

        auto* toggle = row.GetComponent<Toggle>();
        toggle->SetGroup(nullptr);
        toggle->SetIsOn(index == m_Value);
        // Connected after SetIsOn, so that setting the initial state doesn't close the list. The
        // new state is ignored: a click on the row already chosen closes the list too, and
        // SetValue then finds no change to report.
        m_ListConnections += toggle->onValueChanged.Connect([this, index](bool) {
            Hide();
            SetValue(index);
        });
    }
}

} // namespace Engine
