/*
 * Flips a toggle, shows the result on its mark and reports it. Clicks and code both go through
 * SetIsOn, which in a group also switches off the members that are on, using the list that
 * SetGroup maintains.
 */
#include "engine/canvas/widgets/Toggle.h"

#include "engine/scene/Fields.h"

namespace Engine {

void ToggleGroup::DescribeFields(FieldList& fields)
{
    fields("allowSwitchOff", m_AllowSwitchOff);
}

void Toggle::SetIsOn(bool isOn)
{
    if (isOn == m_IsOn || (!isOn && m_Group && !m_Group->AllowSwitchOff()))
        return;
    // All are switched before any is reported, so a listener never sees two on, or none.
    std::vector<Ref<Toggle>> changed;
    if (isOn && m_Group)
        for (Toggle* other : m_Group->m_Toggles)
            if (other && other->m_IsOn)
                changed.emplace_back(other);
    // This toggle comes last: with A on and B being set, A reports false before B reports true.
    changed.emplace_back(this);
    for (Toggle* toggle : changed) {
        toggle->m_IsOn = !toggle->m_IsOn;
        toggle->ShowMark();
    }
    for (Toggle* toggle : changed)
        toggle->onValueChanged(toggle->m_IsOn);
}

void Toggle::SetGroup(ToggleGroup* group)
{
    // Also sweeps out toggles that have been destroyed.
    if (m_Group)
        std::erase_if(m_Group->m_Toggles, [this](const Toggle* toggle) { return !toggle || toggle == this; });
    m_Group = group;
    if (group)
        group->m_Toggles.emplace_back(this);
}

void Toggle::OnPointerClick(PointerEvent&)
{
    if (Interactable())
        SetIsOn(!m_IsOn);
}

void Toggle::DescribeFields(FieldList& fields)
{
    Selectable::DescribeFields(fields);
    fields("isOn", m_IsOn)("mark", m_Mark)("group", m_Group);
}

void Toggle::OnAdded()
{
    Selectable::OnAdded();
    // The fields can name a group without entering this toggle in its list. SetGroup does that,
    // and removes an earlier entry first, so there is no duplicate.
    SetGroup(m_Group);
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    ShowMark();
}

void Toggle::ShowMark()
{
    if (m_Mark)
        m_Mark->SetActive(m_IsOn);
}

} // namespace Engine
