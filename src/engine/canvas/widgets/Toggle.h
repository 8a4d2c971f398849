#pragma once

#include "engine/canvas/widgets/Selectable.h"
#include "engine/core/Event.h"

#include <vector>

namespace Engine {

class Toggle;

// At most one of the toggles that name this group is on.
class ToggleGroup final : public Behaviour {
public:
    // Whether the one that is on may be switched off.
    bool AllowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_AllowSwitchOff = allow; }

    void DescribeFields(FieldList& fields) override;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> m_Toggles;
    bool m_AllowSwitchOff = false;
};

class Toggle : public Selectable, public IPointerClickHandler {
public:
    // Raised by every change, also one made in code.
    Event<bool> onValueChanged;

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool isOn);
    ToggleGroup* Group() const { return m_Group; }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEvent& event) override;
    void DescribeFields(FieldList& fields) override;
    void OnAdded() override;
    void OnEnable() override;

private:
    void ShowMark();

    Ref<SceneObject> m_Mark; // active while it is on
    Ref<ToggleGroup> m_Group;
    bool m_IsOn = false;
};

} // namespace Engine
