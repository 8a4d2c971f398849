/*
 * Fills a scroll list by copying one hidden row and finds the copies again by name, the key in
 * decimal digits. A deleted row loses its name and is hidden before it is destroyed, so lookups
 * and ForEach pass over it while it still hangs among the children.
 */
#include "ui/screens/parts/GuiViewGroup.h"

#include <ranges>
#include <stdexcept>

namespace Client {

GuiScrollView::GuiScrollView(Engine::Transform* window)
    : GuiScrollRect(window), m_TempItem(FindChild("Viewport/Content/item"))
{
    if (!m_TempItem)
        throw std::runtime_error(window->Path() + " has no row to copy");
    m_TempItem->GetSceneObject()->SetActive(false);
}

Engine::SceneObject* GuiScrollView::CreateItem(std::uint32_t uid)
{
    // The copy goes under the same parent as the hidden row, which is where GetItem and ForEach
    // search. It must be switched on, because its source is inactive.
    Engine::SceneObject* row = Engine::Instantiate(*m_TempItem->GetSceneObject(), m_TempItem->Parent());
    row->SetName(std::to_string(uid));
    row->SetActive(true);
    return row;
}

Engine::SceneObject* GuiScrollView::GetItem(std::uint32_t uid) const
{
    const std::string name = std::to_string(uid);
    // CreateItem does not check for an existing key, so two rows may share a name; going backwards
    // finds the later one. The hidden row is named "item" and never equals a number.
    for (const Engine::Transform* row : m_TempItem->Parent()->Children() | std::views::reverse)
        if (row->Name() == name)
            return row->GetSceneObject();
    return nullptr;
}

bool GuiScrollView::DeleteItem(std::uint32_t uid)
{
    // With a repeated key one call removes one row, and the next call finds the one before it.
    const Engine::SceneObject* row = GetItem(uid);
    if (row)
        Discard(row->GetTransform());
    return row != nullptr;
}

void GuiScrollView::ForEach(const RowAction& action) const
{
    // Walks its own copy of the child list, so the action may discard rows on the way.
    const std::vector<Engine::Transform*> rows = m_TempItem->Parent()->Children();
    for (Engine::Transform* row : rows | std::views::reverse)
        if (row != m_TempItem && !row->Name().empty())
            action(row);
}

// Without its name the row is no longer found, and hidden it takes no room in this frame's layout.
void GuiScrollView::Discard(Engine::Transform* row)
{
    Engine::SceneObject* object = row->GetSceneObject();
    object->SetName({});
    object->SetActive(false);
    Engine::Destroy(object);
}

} // namespace Client
