#pragma once

#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/canvas/widgets/Scrollbar.h"
#include "engine/canvas/widgets/Toggle.h"

#include <vector>

// Three pages side by side, turned by a flick or by their toggles; a slow drag snaps to the nearest. It belongs on the
// object of their scroll view.
class SliderControl : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    static constexpr int PageCount = 3;

    // Pages count from 1.
    int CurrentPage() const { return m_CurrentPage; }
    void MoveToPage(int page);
    void OnToggle(int page);
    static Vector2 GetMousePos();

    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnPointerUp(Engine::PointerEvent& event) override;
    void DescribeFields(Engine::FieldList& fields) override;
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::Scrollbar> m_Scrollbar;
    Engine::Ref<Engine::ScrollRect> m_ScrollRect;
    Engine::Ref<Engine::ToggleGroup> m_Group;
    std::vector<Engine::Ref<Engine::Toggle>> m_Toggles;
    Engine::Connections m_Connections;
    int m_CurrentPage = 1;
    float m_TargetValue = 0;
    float m_MoveSpeed = 0;
    bool m_NeedMove = false;
    Vector2 m_LastMousePos{0};
    float m_MoveDelta = 0; // pixels in the last frame
};
