/*
 * Plays and previews a path through controlPoints. The button and the drawing each read the
 * positions afresh and pass the same segment count, so a moved point shows in the next frame's
 * curve and counts at the next press.
 */
#include "demo/editor/TestBezier.h"

#include "demo/editor/Positions.h"
#include "engine/render/DebugLines.h"
#include "engine/render/ImmediateGui.h"
#include "engine/scene/Fields.h"
#include "world/paths/Bezier.h"

namespace {
constexpr Engine::Rect ButtonArea{0, 0, 100, 100};
}

void TestBezier::OnGui()
{
    if (Engine::ImmediateGui::Button(ButtonArea, "播放"))
        m_MoveFish->StartMove(PositionsOf(controlPoints), Bezier::SEGMENT_COUNT, m_MoveSpeed, MoveDirection::First);
}

void TestBezier::LateUpdate()
{
    // From the same colour in every frame, or the segments would flicker.
    Engine::Gizmos::SetColor(Engine::Color::White);
    Bezier::DrawGizmosCurve(PositionsOf(controlPoints), Bezier::SEGMENT_COUNT);
}

void TestBezier::DescribeFields(Engine::FieldList& fields)
{
    fields("controlPoints", controlPoints)("m_MoveFish", m_MoveFish)("m_MoveSpeed", m_MoveSpeed);
}
