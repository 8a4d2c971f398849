/*
 * Starts and steers the components of several scenes in the world: an editor's curve, two
 * shuttling movers, a probe, a followed walker and a scrolling runway. Curves are redrawn in
 * `LateUpdate`, after the frame's `Update` calls have had their chance to move the points. The
 * movers run as routines that wait from frame to frame, while the walker takes a step in each
 * `Update`.
 */
#include "demo/stage/WorldDirectors.h"

#include "demo/checks/TestBackground.h"
#include "demo/editor/FishPathZemp.h"
#include "demo/editor/Positions.h"
#include "demo/editor/Probes.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "framework/Global.h"
#include "world/cameras/GameCamera.h"
#include "world/paths/Bezier.h"

namespace Demos {

namespace {

// Used for both the curve mover and the drawn line, so that the two share one sampling.
constexpr int CurveSamples = 24;
constexpr float MoverSpeed = 6;
constexpr float WalkSpeed = 3.5f;

// A sprite of an atlas cannot repeat, so this one is painted here: arrows that point up, between two rails.
Engine::Picture PaintRunway()
{
    // The height is a whole number of arrow pitches (512 = 4 * 128), so the pattern joins up where
    // the texture repeats.
    constexpr int Width = 256, Height = 512;
    constexpr float ArrowPitch = 128, ArrowThickness = 44, ArrowReach = 84, RailFrom = 112, RailWidth = 8;
    constexpr Engine::Color Road{0.15f, 0.2f, 0.38f}, Arrow{1, 0.78f, 0.24f}, Rail{0.35f, 0.88f, 1};
    // How much of a pixel lies between two edges.
    const auto cover = [](float at, float from, float to) { return Engine::Clamp01(std::min(at - from, to - at)); };

    Engine::Picture picture = Engine::Picture::Filled(Width, Height, {});
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const float fromMiddle = std::abs(static_cast<float>(x) + 0.5f - Width / 2.f);
            // The arrow starts 0.6 rows later for each pixel from the middle, which makes the
            // slanted arms. `glm::mod` rounds down, so negative values wrap as well: at row 0,
            // 80.5 pixels out, -48.3 becomes 79.7, which is past the thickness of 44 and leaves
            // road.
            const float down = glm::mod(static_cast<float>(y) - fromMiddle * 0.6f, ArrowPitch);
            // Starting at -1 gives the two middle columns, at 0.5, full cover; starting at 0 would
            // give them half and leave a faint seam.
            const float arrow = cover(down, 0, ArrowThickness) * cover(fromMiddle, -1, ArrowReach);
            const float rail = cover(fromMiddle, RailFrom, RailFrom + RailWidth);
            picture.At(x, y) = Engine::Color32::From(Engine::Lerp(Engine::Lerp(Road, Arrow, arrow), Rail, rail));
        }
    }
    return picture;
}

} // namespace

void PathEditorDirector::LateUpdate()
{
    FishPathZemp& editor = FishPathZemp::Instance();
    editor.MakeCurveLine();
    // `exchange` returns the old value, so the item is added and switched on in the first call
    // alone.
    if (!std::exchange(m_IsListed, true))
        editor.AddOneItem("1", "1")->GetComponent<Engine::Toggle>()->SetIsOn(true);
}

void MoverDirector::Start()
{
    StartRoutine(Shuttle(m_CurveMover, CurveSamples));
    StartRoutine(Shuttle(m_PointMover, 0));
}

// Never ends by itself. The points are read afresh for each trip, so a moved point counts from the
// next one.
Engine::Routine MoverDirector::Shuttle(Engine::Ref<MoveFish> mover, int smoothCount)
{
    while (true) {
        for (const MoveDirection direction : {MoveDirection::First, MoveDirection::Last}) {
            mover->StartMove(PositionsOf(m_Points->Children()), smoothCount, MoverSpeed, direction);
            // Waits a frame before the first question, so that even a move that is finished at
            // once cannot keep the loop spinning within one frame.
            do
                co_await Engine::NextFrame();
            while (!mover->IsMoveFinish());
        }
    }
}

void MoverDirector::LateUpdate()
{
    Bezier::DrawCurve(PositionsOf(m_Points->Children()), CurveSamples);
}

void MoverDirector::DescribeFields(Engine::FieldList& fields)
{
    fields("m_Points", m_Points)("m_CurveMover", m_CurveMover)("m_PointMover", m_PointMover);
}

void ProbeDirector::Start()
{
    EyePoint::Instance().SetStart(m_Start);
    EyePoint::Instance().SetTarget(m_Target);
}

void FollowDirector::Start()
{
    Client::Global::GetCamera2D()->SetFollower(m_Walker->GetTransform(), true);
}

void FollowDirector::Update()
{
    Engine::Transform& walker = *m_Walker->GetTransform();
    // The flip is the only record of the direction: flipped walks to `m_Reach`, unflipped to
    // `-m_Reach`.
    const float goal = m_Walker->FlipX() ? m_Reach : -m_Reach;
    Vector3 position = walker.Position();
    position.x = Engine::MoveTowards(position.x, goal, WalkSpeed * Engine::Time::DeltaTime());
    walker.SetPosition(position);
    // The exact comparison relies on `MoveTowards` stopping on the goal instead of passing it.
    if (position.x == goal)
        m_Walker->SetFlipX(!m_Walker->FlipX());
}

void ScrollDirector::Start()
{
    const auto texture = Engine::Texture::FromPicture(PaintRunway());
    texture->SetRepeats(true);
    GetComponent<Engine::SpriteRenderer>()->SetSprite(Engine::Sprite::FromTexture(texture));
    GetComponent<TestBackground>()->StartMove();
}

void ScrollDirector::ReceiveMessage(std::string_view name, const std::string& /*argument*/)
{
    auto* background = GetComponent<TestBackground>();
    // Asks the background for its state rather than keeping a flag here that could disagree with
    // it.
    if (name == "Switch")
        background->IsMoving() ? background->StopMove() : background->StartMove();
}

} // namespace Demos
