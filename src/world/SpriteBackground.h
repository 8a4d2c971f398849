#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

class GameCamera;

namespace Engine {
class SpriteRenderer;
}

namespace Client {

// An endless layer of scenery: a ring of the children "bg0", "bg1", ..., of which the one that leaves the view is
// laid down again at the other end.
class SpriteBackground : public Engine::Behaviour {
public:
    // Lays the pieces out from left to right, after the first.
    void Sort();
    void MoveToBack(int index, int toIndex) { PlaceBeside(index, toIndex, 1); }
    void MoveToFront(int index, int toIndex) { PlaceBeside(index, toIndex, -1); }
    void TryMove(float dx, float dy);
    void OnCameraPosition(GameCamera& c, float ox, float oy);

    // The piece's collider when it has one, otherwise its picture.
    Engine::Bounds GetSpriteRendererBounds(int index) const;
    // Around all of those.
    Engine::Bounds GetMaxBounds() const;
    Engine::SpriteRenderer* FindSpriteRenderer(Vector3 pos) const;
    bool Contains(Vector3 pos) const { return FindSpriteRenderer(pos); }
    // -1 when the camera is over no piece.
    int CalcCameraInIndex() const;
    int NextIndex(int index) const { return (index + 1) % Count(); }
    int PrevIndex(int index) const { return (index + Count() - 1) % Count(); }

    void Awake() override;
    void Start() override;
    void DescribeFields(Engine::FieldList& fields) override;

private:
    int Count() const { return static_cast<int>(m_Backgrounds.size()); }
    // `side` is 1 for right of the neighbour and -1 for left of it.
    void PlaceBeside(int index, int neighbour, float side);

    float m_MoveSpeed = 0; // 1 keeps it fixed to the view, 0 to the world
    std::vector<Engine::Ref<Engine::SpriteRenderer>> m_Backgrounds;
    Engine::Ref<GameCamera> m_GameCamera;
    Engine::Connection m_CameraMoves;
};

} // namespace Client
