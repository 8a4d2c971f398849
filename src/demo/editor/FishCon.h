#pragma once

#include "demo/editor/CurveMove.h"

#include <optional>

// The model that previews a path.
class FishCon : public Engine::Behaviour {
public:
    struct Curve {
        // Measured along `seg` straight pieces.
        Curve(float speed, int seg, Vector3 start, Vector3 control1, Vector3 control2, Vector3 end);
        Vector3 CalculateBezierPos(float t) const;

        Vector3 p0, p1, p2, p3;
        float Distance = 0;
        float MoveTime = 0;
    };

    void MakeFishMove(std::vector<Vector3> points, float speed, int seg);
    // One frame's way along `Curves`, by the curve's parameter instead of at an even speed.
    void MoveFish(int curveIndex, float time);
    void MoveFishByDistance(int curveIndex, float distance);

    void Update() override;

    std::vector<Curve> Curves;
    int curIndex = 0;
    float curTime = 0;
    float curDistance = 0;
    float curSpeed = 0;

private:
    // `progress` and `step` are measured like the curves' `length`.
    void StepAlong(int curveIndex, float at, float Curve::* length, float& progress, float step);

    std::optional<CurveMove> curveMove;
};
