#pragma once

#include "world/paths/MovePath.h"

// Moves along a chain of curves, each sampled `smoothCount` times. With 1 or less it goes straight from control point
// to control point.
class MoveFish : public MovePath {
public:
    void StartMove(std::vector<Vector3> ctrlPoints, int smoothCount, float moveSpeed, MoveDirection dir);
    // The same, but a mover that was not moving waits for `MakeResume`.
    void MoveStart(std::vector<Vector3> ctrlPoints, int smoothCount, float moveSpeed, MoveDirection dir);
    void StartPointMove(std::vector<Vector3> ctrlPoints, float moveSpeed, MoveDirection dir);

    int CurveCount() const { return m_CurveCount; }
    int SmoothCount() const { return m_SmoothCount; }
    Vector3 CalcMovePoint(int index) const override;

private:
    int m_CurveCount = 0;
    int m_SmoothCount = 0;
};

// For a flat picture: its right axis points where it goes.
class MoveFish2D : public MoveFish {
protected:
    void OnNextIndex(int nextIndex) override;
};

// Does not turn, but may grow or shrink on the way.
class MoveGold : public MoveFish {
public:
    // Equal sizes leave the scale alone.
    void SetMoveScale(float startSize, float endSize);

protected:
    void OnNextIndex(int nextIndex) override;

private:
    Vector3 m_StartSize{1};
    Vector3 m_EndSize{1};
    bool m_ScaleSize = false;
};
