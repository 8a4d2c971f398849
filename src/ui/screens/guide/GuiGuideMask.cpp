#include "ui/screens/guide/GuiGuideMask.h"

#include "framework/texts/GameText.h"
#include "ui/hints/ScrollHintText.h"

namespace Client {

namespace {

// From the control toward each side, in the order of HintArrow.
constexpr std::array<Vector2, 4> Outward{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
// Canvas units: the room for the hand between the control and its tip, and what the tip keeps from the screen's edge.
constexpr float HandRoom = 92;
constexpr float ScreenMargin = 12;

void OnMaskDown(Engine::PointerEvent&)
{
    Framework::ScrollHintText::ShowText(GameText::GetText(GameTextID::Please));
}

} // namespace

GuiGuideMask::GuiGuideMask(Engine::Transform* window) : GuiControl(window)
{
    for (int number = 1; Band & band : m_Bands) {
        band.shade = Create<Gui::GuiImage>(Engine::Format("mask{0}", number++));
        band.tips = band.shade->Create<Gui::GuiImage>("tips");
        band.tipsText = band.tips->Create<Gui::GuiText>("Text");
        Listen(band.shade->onPointerDown, OnMaskDown);
    }
    m_Circle->SetVisible(!m_CircleNew);
}

void GuiGuideMask::OpenMask(GuiControl* control, HintArrow side, const std::string& description)
{
    m_Target = control;
    m_Side = side;
    for (int index = 0; Band & band : m_Bands) {
        const bool isChosen = static_cast<HintArrow>(index++) == side;
        band.tips->SetVisible(isChosen && !description.empty());
        if (isChosen) {
            band.tipsText->SetText(description);
            // Its tip reaches over the other bands, which must not darken it.
            band.shade->SetSiblingIndex(static_cast<int>(m_Bands.size()) - 1);
        }
    }
    m_Hand->SetVisible(side != HintArrow::Null);
    FollowTarget();
}

void GuiGuideMask::FollowTarget()
{
    const GuiControl* target = Target();
    if (!target)
        return;
    const Engine::Rect hole = target->MainWindow()->RectIn(*Window());
    PlaceBands(hole);
    (m_CircleNew ? m_CircleNew.Get() : m_Circle->Window())->SetLocalPosition({hole.Center(), 0});
    if (m_Side != HintArrow::Null)
        PlacePointer(hole);
}

// The bands hang from the screen's upper left corner by their own.
void GuiGuideMask::PlaceBands(const Engine::Rect& hole)
{
    const Engine::Rect screen = MainWindow()->GetRect();
    const Vector2 low = glm::clamp(hole.Min(), screen.Min(), screen.Max());
    const Vector2 high = glm::clamp(hole.Max(), screen.Min(), screen.Max());
    const std::array areas{Engine::Rect::FromCorners(screen.Min(), {low.x, screen.Max().y}),
                           Engine::Rect::FromCorners({low.x, high.y}, {high.x, screen.Max().y}),
                           Engine::Rect::FromCorners({high.x, screen.y}, screen.Max()),
                           Engine::Rect::FromCorners({low.x, screen.y}, {high.x, low.y})};
    for (std::size_t i = 0; i < areas.size(); ++i) {
        m_Bands[i].shade->SetAnchoredPos({areas[i].x - screen.x, areas[i].Max().y - screen.Max().y});
        m_Bands[i].shade->SetSize(areas[i].Size());
    }
}

void GuiGuideMask::PlacePointer(const Engine::Rect& hole)
{
    const auto side = static_cast<std::size_t>(m_Side);
    Gui::GuiImage& tip = *m_Bands[side].tips;
    const Engine::Rect screen = MainWindow()->GetRect();
    const Vector2 tipReach = tip.Size() / 2.f + ScreenMargin;
    const auto tipCentre = [&](Vector2 way) {
        return hole.Center() + way * (hole.Size() / 2.f + HandRoom + tip.Size() / 2.f);
    };
    const auto onScreen = [&](Vector2 centre) {
        return glm::clamp(centre, screen.Min() + tipReach, screen.Max() - tipReach);
    };

    // Where the screen's edge would push the tip back onto the hand, both go to the opposite side.
    Vector2 way = Outward[side];
    if (glm::dot(onScreen(tipCentre(way)) - tipCentre(way), way) < 0)
        way = -way;

    tip.SetPos(Window()->TransformPoint({onScreen(tipCentre(way)), 0}));
    m_Hand->SetLPos({hole.Center() + way * hole.Size() / 2.f, 0});
    m_Hand->SetLRotation(Engine::FromEuler({0, 0, glm::degrees(std::atan2(way.x, -way.y))}));
}

} // namespace Client
