/*
 * Keeps a row of background sprites under a moving camera. Awake collects the pieces and lines
 * them up, and Start subscribes to the camera. A camera step then shifts the whole layer and moves
 * pieces that have left the view to the other end. Recycling changes positions and leaves the
 * order of m_Backgrounds alone, so an index keeps meaning the same piece.
 */
#include "world/SpriteBackground.h"

#include "engine/core/text/Format.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/Fields.h"
#include "framework/Global.h"
#include "world/cameras/GameCamera.h"

namespace Client {

void SpriteBackground::Awake()
{
    // The numbering must have no gaps: with bg0, bg1 and bg3 the search ends at bg2 and never
    // finds bg3. A child without a sprite renderer is passed over without ending the search.
    for (int index = 0; const Engine::Transform* child = GetTransform()->Find(Engine::Format("bg{0}", index)); ++index)
        if (auto* piece = child->GetComponent<Engine::SpriteRenderer>())
            m_Backgrounds.emplace_back(piece);
    if (m_Backgrounds.empty())
        return;
    Engine::Transform& first = *m_Backgrounds.front()->GetTransform();
    // The first piece is the anchor at x = 0, from which Sort lines up the others.
    first.SetPosition({0, first.Position().y, first.Position().z});
    Sort();
}

void SpriteBackground::Start()
{
    m_GameCamera = Global::GetCamera2D();
    if (m_GameCamera)
        m_CameraMoves = m_GameCamera->onPosition.Connect(std::bind_front(&SpriteBackground::OnCameraPosition, this));
}

void SpriteBackground::Sort()
{
    // Goes upwards, because a piece can be placed only once its neighbour has its final position.
    for (int index = 1; index < Count(); ++index)
        MoveToBack(index, index - 1);
}

// A side of 1 puts the piece on the right, -1 on the left. Beside a neighbour 10 wide at x = 0, a
// piece 6 wide goes to x = 8, so their edges meet at 5. Heights of 4 and 6 raise the centre by 1,
// which levels the lower edges. A centre is written as the position, so the pivot must be in the
// middle of the sprite.
void SpriteBackground::PlaceBeside(int index, int neighbour, float side)
{
    const Engine::Bounds other = m_Backgrounds.at(neighbour)->GetBounds();
    const Vector3 size = m_Backgrounds.at(index)->GetBounds().size;
    Engine::Transform& piece = *m_Backgrounds[index]->GetTransform();
    // Equal heights leave y exactly as it is, so that a day of recycling cannot make the layer creep.
    piece.SetPosition({other.center.x + side * (other.size.x + size.x) / 2,
                       other.center.y + (size.y - other.size.y) / 2, piece.Position().z});
}

void SpriteBackground::OnCameraPosition(GameCamera&, float ox, float oy)
{
    // Far from the origin a float cannot take a small step exactly. Moving the layer as one keeps the pieces from
    // rounding apart, which would open seams between them.
    GetTransform()->SetPosition(GetTransform()->Position() + Vector3(ox * m_MoveSpeed, 0, 0));
    // Comes after the shift, so that the bounds are compared with the view where the pieces now
    // stand.
    TryMove(ox, oy);
}

void SpriteBackground::TryMove(float dx, float /*dy*/)
{
    if (!m_GameCamera)
        return;
    const Engine::Rect view = m_GameCamera->GetRect();
    for (int index = 0; index < Count(); ++index) {
        // Read anew for each piece, since it has just moved with the layer.
        const Engine::Bounds piece = m_Backgrounds[index]->GetBounds();
        // The direction matters: a piece behind the camera is recycled, while one waiting ahead of
        // it stays.
        if (dx > 0 && piece.Max().x < view.Min().x)
            MoveToBack(index, PrevIndex(index));
        else if (dx < 0 && piece.Min().x > view.Max().x)
            MoveToFront(index, NextIndex(index));
    }
}

Engine::Bounds SpriteBackground::GetSpriteRendererBounds(int index) const
{
    const Engine::SpriteRenderer& piece = *m_Backgrounds.at(index);
    const auto* collider = piece.GetComponent<Engine::BoxCollider2D>();
    // A collider, where there is one, overrides the sprite's own extent.
    return collider ? collider->GetBounds() : piece.GetBounds();
}

Engine::Bounds SpriteBackground::GetMaxBounds() const
{
    if (m_Backgrounds.empty())
        return {};
    // Starting from a real piece keeps the origin out of the result, which an empty box would pull
    // in.
    Engine::Bounds all = GetSpriteRendererBounds(0);
    for (int index = 1; index < Count(); ++index) {
        const Engine::Bounds piece = GetSpriteRendererBounds(index);
        all = Engine::Bounds::FromCorners({Vector2(glm::min(all.Min(), piece.Min())), 0},
                                          {Vector2(glm::max(all.Max(), piece.Max())), 0});
    }
    return all;
}

Engine::SpriteRenderer* SpriteBackground::FindSpriteRenderer(Vector3 pos) const
{
    // The piece's own z is put in, so the z of pos has no effect. Where pieces overlap, the lowest
    // index wins.
    for (Engine::SpriteRenderer* piece : m_Backgrounds)
        if (const Engine::Bounds bounds = piece->GetBounds(); bounds.Contains({pos.x, pos.y, bounds.center.z}))
            return piece;
    return nullptr;
}

int SpriteBackground::CalcCameraInIndex() const
{
    // Without a camera the loop never starts and the result is -1, the same as when no piece lies
    // under the camera.
    for (int index = 0; m_GameCamera && index < Count(); ++index) {
        const Engine::Bounds piece = m_Backgrounds[index]->GetBounds();
        if (Engine::Rect::FromCorners(piece.Min(), piece.Max()).Contains(m_GameCamera->GetPos()))
            return index;
    }
    return -1;
}

void SpriteBackground::DescribeFields(Engine::FieldList& fields)
{
    fields("m_MoveSpeed", m_MoveSpeed);
}

} // namespace Client
