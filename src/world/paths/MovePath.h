#pragma once

#include "world/paths/PathWalk.h"

#include <functional>
#include <vector>

// Moves its object from point to point at an even speed, looking where it goes.
class MovePath : public Engine::Behaviour {
public:
    using EndCallback = std::function<void(MovePath&)>;

    // `moveSpeed` is world units a second; at 0 or less it stands still.
    void MoveStart(std::vector<Vector3> ctrlPoints, float moveSpeed, MoveDirection dir);
    void Move(float needDistance);
    void MovePos(float movedTime);

    void ChangeSpeed(float moveSpeed) { m_MoveSpeed = moveSpeed; }
    void MakePause() { m_IsMoving = false; }
    void MakeResume() { m_IsMoving = true; }
    void Stop();

    Vector3 CurrPos() const { return GetTransform()->Position(); }
    void SetCurrPos(Vector3 pos);
    // The point that it is heading for.
    Vector3 NextPos() const { return m_NextPos; }
    void SetNextPos(Vector3 pos) { m_NextPos = pos; }
    int NextIndex() const { return m_NextIndex; }
    void SetNextIndex(int index);

    int PointCount() const { return m_PointCount; }
    int GetFirstIndex() const { return 0; }
    int GetLastIndex() const { return m_PointCount - 1; }
    bool IsMoveFinish() const { return m_IsMoveFinish; }
    virtual Vector3 GetEndPos() const;
    // An index beyond the path gives its nearer end.
    virtual Vector3 CalcMovePoint(int index) const;

    void FireOnMoveEnd(EndCallback callback) { m_OnMoveEnd = std::move(callback); }
    void KillOnMoveEnd() { m_OnMoveEnd = nullptr; }

    void Update() override;

protected:
    // Puts the object on the start of a path of so many points, and leaves it paused or moving as it was.
    void Begin(std::vector<Vector3> ctrlPoints, int pointCount, float moveSpeed, MoveDirection dir);
    int ClampIndex(int index) const { return std::max(0, std::min(index, GetLastIndex())); }

    virtual void OnSetPosition(Vector3 pos);
    virtual void OnNextIndex(int nextIndex);
    virtual void OnMoveEnd(Vector3 endPos);

    std::vector<Vector3> m_CtrlPoints;

private:
    int m_PointCount = 0;
    float m_MoveSpeed = 0;
    int m_NextIndex = 0;
    Vector3 m_NextPos{0};
    MoveDirection m_MoveDir = MoveDirection::First;
    EndCallback m_OnMoveEnd;
    bool m_IsMoveFinish = false;
    bool m_IsMoving = false;
};
