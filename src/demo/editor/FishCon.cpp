/*
 * Moves the preview model in one of two ways. `MakeFishMove` sets up a `CurveMove`, which `Update`
 * then drives. The other two movers share `StepAlong`, which walks `Curves` and measures progress
 * either in seconds or in distance.
 */
#include "demo/editor/FishCon.h"

#include "engine/core/Time.h"
#include "world/paths/Bezier.h"

FishCon::Curve::Curve(float speed, int seg, Vector3 start, Vector3 control1, Vector3 control2, Vector3 end)
    : p0(start), p1(control1), p2(control2), p3(end)
{
    const auto sample = [&](int i) { return CalculateBezierPos(static_cast<float>(i) / static_cast<float>(seg)); };
    // The straight pieces cut the bends, so more of them bring the sum closer to the true length.
    // A length of 40 at speed 10 then takes 4 seconds.
    for (int i = 0; i < seg; ++i)
        Distance += glm::distance(sample(i), sample(i + 1));
    MoveTime = Distance / speed;
}

Vector3 FishCon::Curve::CalculateBezierPos(float t) const
{
    return Bezier::CalculateCurvePoint(Engine::Clamp01(t), p0, p1, p2, p3);
}

void FishCon::MakeFishMove(std::vector<Vector3> points, float speed, int seg)
{
    // Replaces a run that is still going, so a new preview begins at the start of the path.
    curveMove.emplace(std::move(points), seg, nullptr).Start(GetTransform(), speed, MoveDirection::First);
}

void FishCon::Update()
{
    if (curveMove)
        curveMove->Update();
}

void FishCon::MoveFish(int curveIndex, float time)
{
    StepAlong(curveIndex, time, &Curve::MoveTime, curTime, Engine::Time::DeltaTime());
}

void FishCon::MoveFishByDistance(int curveIndex, float /*distance*/)
{
    StepAlong(curveIndex, curDistance, &Curve::Distance, curDistance, curSpeed * Engine::Time::DeltaTime());
}

void FishCon::StepAlong(int curveIndex, float at, float Curve::* length, float& progress, float step)
{
    // An index past the last curve starts over: this call only resets, and the model stays where
    // it is.
    if (curveIndex < 0 || curveIndex >= std::ssize(Curves)) {
        curIndex = 0;
        progress = 0;
        return;
    }
    const Curve& curve = Curves[curveIndex];
    const Vector3 point = curve.CalculateBezierPos(at / curve.*length);
    // Turned before it is moved, since on the point itself there is no direction left to look in.
    PathWalk::LookAt(*GetTransform(), point);
    GetTransform()->SetPosition(point);

    progress += step;
    if (progress > curve.*length) {
        // The overshoot goes to the next curve: 4.1 on a length of 4 leaves 0.1.
        progress -= curve.*length;
        curIndex = curveIndex + 1;
    }
}
