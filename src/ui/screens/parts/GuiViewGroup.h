#pragma once

#include "ui/controls/GuiScrollRect.h"

#include <cstdint>
#include <functional>

namespace Client {

// A scroll view whose rows are copies of the hidden row "Viewport/Content/item", each named after its key.
class GuiScrollView : public Gui::GuiScrollRect {
public:
    using RowAction = std::function<void(Engine::Transform*)>;

    explicit GuiScrollView(Engine::Transform* window);

    Engine::SceneObject* CreateItem(std::uint32_t uid);
    // The newest row of that key, or null.
    Engine::SceneObject* GetItem(std::uint32_t uid) const;
    // A row is hidden at once and gone at the end of the frame.
    bool DeleteItem(std::uint32_t uid);
    void RemoveAll() { ForEach(Discard); }
    // From the last row to the first.
    void ForEach(const RowAction& action) const;

private:
    static void Discard(Engine::Transform* row);

    Engine::Ref<Engine::Transform> m_TempItem;
};

// A panel around a GuiScrollView, its child "Scroll View".
class GuiViewGroup : public Gui::GuiControl {
public:
    explicit GuiViewGroup(Engine::Transform* window) : GuiControl(window) {}

    GuiScrollView& ScrollView() const { return *m_ScrollView; }

    Engine::SceneObject* CreateItem(std::uint32_t uid) { return m_ScrollView->CreateItem(uid); }
    Engine::SceneObject* GetItem(std::uint32_t uid) const { return m_ScrollView->GetItem(uid); }
    bool DeleteItem(std::uint32_t uid) { return m_ScrollView->DeleteItem(uid); }
    void ClearItems() { m_ScrollView->RemoveAll(); }
    void ForEach(const GuiScrollView::RowAction& action) const { m_ScrollView->ForEach(action); }

private:
    std::shared_ptr<GuiScrollView> m_ScrollView = Create<GuiScrollView>("Scroll View");
};

} // namespace Client
