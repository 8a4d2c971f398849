#pragma once

#include "engine/canvas/widgets/ScrollRect.h"
#include "ui/controls/GuiButton.h"

#include <any>
#include <array>

namespace Gui {

// A scroll view with optional arrow buttons that page it by one item and hide at the ends.
class GuiScrollRect : public GuiControl {
public:
    using ValueHandler = std::function<void(GuiScrollRect*, Vector2 normalizedPosition, const std::any& userData)>;

    explicit GuiScrollRect(Engine::Transform* window);

    Engine::ScrollRect* GetScrollRect() const { return m_ScrollRect; }
    Vector2 GetNormalizedPosition() const { return m_ScrollRect->NormalizedPosition(); }
    Vector2 GetVelocity() const { return m_ScrollRect->Velocity(); }
    float HorizontalNormalizedPosition() const { return m_ScrollRect->HorizontalNormalizedPosition(); }
    void SetHorizontalNormalizedPosition(float position) { m_ScrollRect->SetHorizontalNormalizedPosition(position); }
    float VerticalNormalizedPosition() const { return m_ScrollRect->VerticalNormalizedPosition(); }
    void SetVerticalNormalizedPosition(float position) { m_ScrollRect->SetVerticalNormalizedPosition(position); }

    void SetHoriItemCount(float count) { m_Hori.itemCount = count; }
    void SetHoriPageSize(float size) { m_Hori.pageSize = size; }
    void SetVertItemCount(float count) { m_Vert.itemCount = count; }
    void SetVertPageSize(float size) { m_Vert.pageSize = size; }
    // To the index of the first visible item.
    void SetHoriPosition(float position) { SetHorizontalNormalizedPosition(m_Hori.MoveTo(position)); }
    void SetVertPosition(float position) { SetVerticalNormalizedPosition(m_Vert.MoveTo(position)); }

    GuiButton* LeftArrow() const { return m_Arrows[Left].get(); }
    GuiButton* RightArrow() const { return m_Arrows[Right].get(); }
    GuiButton* UpArrow() const { return m_Arrows[Up].get(); }
    GuiButton* DownArrow() const { return m_Arrows[Down].get(); }
    void SetLeftArrow(std::shared_ptr<GuiButton> button) { SetArrow(Left, std::move(button)); }
    void SetRightArrow(std::shared_ptr<GuiButton> button) { SetArrow(Right, std::move(button)); }
    void SetUpArrow(std::shared_ptr<GuiButton> button) { SetArrow(Up, std::move(button)); }
    void SetDownArrow(std::shared_ptr<GuiButton> button) { SetArrow(Down, std::move(button)); }
    void UpdateArrow();

    void FireOnValueChanged(ValueHandler handler, std::any userData = {});
    void KillOnValueChanged() { m_EventOnValueChanged = nullptr; }

protected:
    void OnDispose(bool disposing) override;
    void DropCallbacks() override;

private:
    enum Arrow { Left, Right, Up, Down, ArrowCount };

    struct Paging {
        float itemCount = 0;
        float pageSize = 0;
        float position = 0;

        // Gives the normalized position; the start when everything fits on one page.
        float MoveTo(float index);
    };

    void SetArrow(Arrow arrow, std::shared_ptr<GuiButton> button);
    void OnClickArrow(Arrow arrow);
    void OnValueChanged(Vector2 position);

    Engine::Ref<Engine::ScrollRect> m_ScrollRect;
    ValueHandler m_EventOnValueChanged;
    std::any m_UserData;
    std::array<std::shared_ptr<GuiButton>, ArrowCount> m_Arrows;
    Paging m_Hori;
    Paging m_Vert;
    Engine::Connection m_Listener;
};

} // namespace Gui
