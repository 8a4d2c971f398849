#pragma once

#include "world/paths/PathWalk.h"

#include <functional>
#include <vector>

// Carries a transform along a chain of curves at an even speed. Its owner calls `Update`.
class CurveMove {
public:
    using EndCallback = std::function<void(CurveMove&)>;

    CurveMove(std::vector<Vector3> ctrlPoints, int smoothCount, EndCallback onMoveEnd);
    virtual ~CurveMove() = default;

    void Start(Engine::Transform* t, float moveSpeed, MoveDirection dir);
    void Update();
    void Move(float need);
    void Stop() { m_MoveSpeed = 0; }

    // An index beyond the path gives its nearer end.
    Vector3 CalcMovePoint(int index) const;
    int FirstIndex() const { return 0; }
    int LastIndex() const { return PointCount() - 1; }
    int PointCount() const { return m_SmoothCount * CurveCount(); }
    int CurveCount() const;
    int SmoothCount() const { return m_SmoothCount; }

    // The sample that it is heading for.
    int NextIndex() const { return m_NextIndex; }
    void SetNextIndex(int index);
    Vector3 NextPos() const { return m_NextPos; }
    Vector3 CurrPos() const { return m_Transform->Position(); }
    void SetCurrPos(Vector3 pos);
    Vector3 EndPos() const;
    bool IsMoveFinish() const { return m_IsMoveFinish; }

protected:
    virtual void OnNextIndex(int nextIndex);

private:
    std::vector<Vector3> m_CtrlPoints;
    int m_SmoothCount;
    EndCallback m_OnMoveEnd;
    Engine::Ref<Engine::Transform> m_Transform;
    float m_MoveSpeed = 0;
    int m_NextIndex = 0;
    Vector3 m_NextPos{0};
    MoveDirection m_MoveDir = MoveDirection::First;
    bool m_IsMoveFinish = false;
};
