#pragma once

#include "engine/canvas/widgets/Selectable.h"
#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace Engine {

class Text;

// A caption that opens a list of texts to choose from, above everything else.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    Event<int> onValueChanged;

    const std::vector<std::string>& Options() const { return m_Options; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return m_Value; }
    // Clamped to the options; a change raises `onValueChanged`.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    void Show();
    void Hide();
    // The open list, "Dropdown List", whose rows are named "Item 0", "Item 1", ...; null while it is closed.
    SceneObject* List() const { return m_List; }

    void OnPointerClick(PointerEvent& event) override;
    void DescribeFields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddBlocker();
    void AddRows(Transform& rowTemplate);

    Ref<Text> m_CaptionText;
    Ref<SceneObject> m_Template;
    std::vector<std::string> m_Options;
    int m_Value = 0;
    Ref<SceneObject> m_List;
    Ref<SceneObject> m_Blocker;
    Connections m_ListConnections;
};

} // namespace Engine
