/*
 * Drags a puzzle piece with the mouse and snaps it into its place. While isPlay is set, a press on
 * the piece starts the drag, and the release puts it down and tests the distance to finishPos. The
 * parent hears of the pick and the snap by message.
 */
#include "demo/puzzles/Puzzle.h"

#include "engine/backend/Input.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/Fields.h"
#include "ui/GuiCanvas.h"

namespace {

constexpr float Lift = 0.1f; // toward the camera

bool IsWithin(Vector2 offset, Vector2 reach)
{
    // The comparison is strict, so a range of zero never lets a piece snap.
    return std::abs(offset.x) < reach.x && std::abs(offset.y) < reach.y;
}

} // namespace

void Puzzle::Update()
{
    if (!isPlay)
        return;
    Engine::Transform& piece = *GetTransform();
    const Vector2 pointer = Gui::GuiCanvas::ScreenToWorldPos(Engine::Input::MousePosition());
    if (Engine::Input::WasButtonPressed() && IsUnder(pointer)) {
        // This must come before isMove is set, because a JigsawBoard answers by putting down all
        // its pieces, this one included. Where pieces overlap, the last to update is thus the one
        // held.
        TellParent(PickMessage);
        offsetPos = Vector2(piece.Position()) - pointer;
        z = piece.Position().z;
        isMove = true;
    }
    if (!isMove)
        return;

    piece.SetPosition({pointer + offsetPos, z - Lift});
    if (!Engine::Input::IsButtonHeld()) {
        IsMoveFalse();
        SnapIfNear();
    }
}

void Puzzle::IsMoveFalse()
{
    // Only a held piece is moved back, as z holds no current depth for the others.
    if (std::exchange(isMove, false))
        GetTransform()->SetPosition({Vector2(GetTransform()->Position()), z});
}

bool Puzzle::IsUnder(Vector2 point) const
{
    const Engine::Bounds bounds = Engine::Ref(GetComponent<Engine::BoxCollider2D>())->GetBounds();
    return IsWithin(point - Vector2(bounds.center), Vector2(bounds.size) / 2.f);
}

void Puzzle::SnapIfNear()
{
    if (!IsWithin(GetTransform()->LocalPosition() - finishPos, range))
        return;
    isPlay = false;
    GetTransform()->SetLocalPosition(finishPos);
    TellParent(FinishMessage);
}

void Puzzle::TellParent(std::string_view message) const
{
    if (const Engine::Transform* parent = GetTransform()->Parent())
        parent->GetSceneObject()->SendMessage(message);
}

void Puzzle::DescribeFields(Engine::FieldList& fields)
{
    fields("range", range);
}
