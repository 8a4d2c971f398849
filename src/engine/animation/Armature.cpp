/*
 * Poses a rig from its running animation states and hands out its pictures as quads. AdvanceAll
 * steps the armatures listed by OnEnable; each one advances its states, drops those that have
 * faded out, places its bone followers and then tells its listeners which animations ended. The
 * pose itself is not stored: LocalMatrix, Shown and Alpha work it out from the states whenever it
 * is drawn, measured or followed. States, displays and offsets go by the indexes of the current
 * rig, so SetRig has to come before anything is played.
 */
#include "engine/animation/Armature.h"

#include "engine/core/Logger.h"
#include "engine/core/RunLocal.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace Engine {

namespace {

// Long enough to hide the jump between two poses, short enough not to blunt an attack.
constexpr float PlayFadeSeconds = 0.08f;

// OnEnable adds to this list and AdvanceAll removes from it; m_IsListed tells whether an armature
// is in it.
RunLocal<std::vector<Ref<Armature>>> s_Running;

// Rigs are written with y down.
Vector2 Upright(Vector2 drawn)
{
    return {drawn.x, -drawn.y};
}

} // namespace

void Armature::SetRig(std::shared_ptr<Rig> rig)
{
    m_Rig = std::move(rig);
    // The old states hold tracks by the bone and slot indexes of the old rig.
    m_States.clear();
    m_Displays.clear();
    m_Offsets.clear();
    if (!m_Rig)
        return;
    for (const Rig::Slot& slot : m_Rig->Slots())
        m_Displays.push_back(slot.display);
    m_Offsets.resize(m_Rig->Bones().size(), Vector2(0));
}

std::shared_ptr<AnimationState> Armature::Play(std::string_view name, int plays)
{
    auto current = GetState(name);
    if (current && current->IsPlaying() && current->m_PlaysLeft == 0 && plays <= 0)
        return current;
    // With no state to blend from, a fade would show the rest pose first, so the animation starts
    // at full weight.
    return FadeIn(name, m_States.empty() ? 0 : PlayFadeSeconds, plays, 0, "");
}

std::shared_ptr<AnimationState> Armature::FadeIn(std::string_view name, float fadeSeconds, int plays, int layer,
                                                 std::string_view group)
{
    const Rig::Animation* animation = m_Rig ? m_Rig->FindAnimation(name) : nullptr;
    if (!animation)
        return nullptr;
    for (const auto& state : m_States)
        if (state->m_Layer == layer && state->m_Group == group)
            state->FadeOut(fadeSeconds);
    // With a fade of 0 the replaced states have no weight left, and go at once.
    std::erase_if(m_States, [](const auto& state) { return state->IsGone(); });

    // Points at the animation but shares ownership of the whole rig, so a state that someone still
    // holds stays readable after the rig has been replaced.
    const std::shared_ptr<const Rig::Animation> shared(m_Rig, animation);
    return m_States.emplace_back(
        std::make_shared<AnimationState>(shared, plays, fadeSeconds, layer, std::string(group)));
}

std::shared_ptr<AnimationState> Armature::GetState(std::string_view name) const
{
    for (const auto& state : m_States)
        if (!state->m_IsFadingOut && state->Name() == name)
            return state;
    return nullptr;
}

void Armature::AdvanceAll(float deltaTime)
{
    auto& running = *s_Running;
    // Clears the listed mark of an inactive armature as it removes it, so that OnEnable can list
    // it again.
    std::erase_if(running, [](const Ref<Armature>& armature) {
        return !armature || !(armature->m_IsListed = armature->IsActiveAndEnabled());
    });
    // A listener may enable or disable armatures during the walk. Going by index survives growth
    // of the list, the fixed count leaves newcomers for the next call, and the activity is checked
    // again just before each step.
    for (std::size_t i = 0, count = running.size(); i < count; ++i)
        if (Armature& armature = *running[i]; armature.IsActiveAndEnabled())
            armature.Advance(deltaTime);
}

void Armature::Advance(float deltaTime)
{
    // The listeners may start other animations, so they are told when the list has been walked.
    std::vector<std::shared_ptr<AnimationState>> completed;
    // Keeps shared pointers, so a completed state outlives its removal from the list by a
    // listener.
    for (const auto& state : m_States)
        if (state->Advance(deltaTime))
            completed.push_back(state);
    std::erase_if(m_States, [](const auto& state) { return state->IsGone(); });
    PlaceFollowers();
    for (const auto& state : completed)
        Guarded([&] { onComplete(*state); }, "the end of an animation");
}

glm::mat3 Armature::LocalMatrix(int bone) const
{
    const Rig::Bone& rest = m_Rig->Bones()[bone];
    // Joints are given in the drawing's space, so a child's position is its distance from the
    // parent's joint.
    Vector2 position = rest.parent < 0 ? rest.joint : rest.joint - m_Rig->Bones()[rest.parent].joint;
    Vector2 scale(1);
    float degrees = 0;
    for (const auto& state : m_States) {
        const Rig::BoneTracks& tracks = state->m_Animation->bones[bone];
        const float time = state->Progress(tracks.phase);
        if (!tracks.move.IsEmpty())
            position += tracks.move.Sample(time) * state->m_Weight;
        if (!tracks.rotate.IsEmpty())
            degrees += tracks.rotate.Sample(time).x * state->m_Weight;
        // States add their weighted difference from the rest pose: a scale of 1.5 at weight 0.5
        // gives 1.25. Move and rotate have 0 as their rest, so they need no subtraction.
        if (!tracks.scale.IsEmpty())
            scale += (tracks.scale.Sample(time) - 1.f) * state->m_Weight;
    }
    // The offset is in the object's units, and is divided here because RootMatrix multiplies by
    // the same scale later.
    position = Upright(position) + m_Offsets[bone] / UnitScale();
    const float cosine = std::cos(degrees * Deg2Rad);
    // Turning y upright reverses the sense of rotation, hence the minus.
    const float sine = -std::sin(degrees * Deg2Rad);
    return {{cosine * scale.x, sine * scale.x, 0}, {-sine * scale.y, cosine * scale.y, 0}, {position, 1}};
}

glm::mat3 Armature::RootMatrix() const
{
    return {{m_FlipX ? -UnitScale() : UnitScale(), 0, 0}, {0, UnitScale(), 0}, {0, 0, 1}};
}

glm::mat3 Armature::BoneMatrix(int bone) const
{
    glm::mat3 matrix(1);
    // Climbs from the bone to its root, putting each parent's matrix in front. For -1 the result
    // is the root matrix alone.
    for (; bone >= 0; bone = m_Rig->Bones().at(bone).parent)
        matrix = LocalMatrix(bone) * matrix;
    return RootMatrix() * matrix;
}

void Armature::PlaceFollowers() const
{
    for (const BoneFollower* follower : m_Followers)
        if (follower)
            follower->Place(*this);
}

// Pictures can't be blended, so the newest state that has a display track and is not fading out
// decides; without one it is the slot's set display. An index outside the slot's list, such as -1,
// shows nothing.
const Sprite* Armature::Shown(int slot) const
{
    int display = m_Displays[slot];
    for (const auto& state : m_States)
        if (const Track& track = state->m_Animation->slots[slot].display; !track.IsEmpty() && !state->m_IsFadingOut)
            display = ToInt(track.SampleStepped(state->Progress()));
    const auto& displays = m_Rig->Slots()[slot].displays;
    return display >= 0 && display < std::ssize(displays) ? displays[display].get() : nullptr;
}

float Armature::Alpha(int slot) const
{
    float alpha = 1;
    for (const auto& state : m_States) {
        const auto sample = [&](const Track& track) { return track.IsEmpty() ? 1 : track.Sample(state->Progress()).x; };
        const Rig::Animation& animation = *state->m_Animation;
        // Adds the weighted difference from opaque: an animation alpha of 0.5 and a slot alpha of
        // 0.8 make 0.4, which at weight 0.5 leaves 0.7.
        alpha += (sample(animation.alpha) * sample(animation.slots[slot].alpha) - 1) * state->m_Weight;
    }
    return alpha;
}

void Armature::ForEachPiece(const std::function<void(const Piece&)>& visit) const
{
    if (!m_Rig)
        return;
    const auto& bones = m_Rig->Bones();
    std::vector<glm::mat3> pose(bones.size());
    // One pass is enough because the rig has every parent before its children.
    for (int bone = 0; bone < std::ssize(bones); ++bone)
        pose[bone] = (bones[bone].parent < 0 ? RootMatrix() : pose[bones[bone].parent]) * LocalMatrix(bone);

    for (int index = 0; index < std::ssize(m_Displays); ++index) {
        const Rig::Slot& slot = m_Rig->Slots()[index];
        const Sprite* sprite = Shown(index);
        Color color = slot.color * m_Color;
        color.a *= Alpha(index);
        if (!sprite || color.a <= 0)
            continue;
        Piece piece{*sprite, MakeQuad(sprite->Trimmed(), sprite->Uv(), Color32::From(color)), slot.blend};
        // Both points are in the drawing's space; their difference places the picture relative to
        // the joint, where the bone's matrix has its origin.
        const Vector2 fromJoint = Upright(slot.offset - bones[slot.bone].joint);
        for (Vertex& vertex : piece.quad)
            vertex.position = Vector3(Vector2(pose[slot.bone] * Vector3(Vector2(vertex.position) + fromJoint, 1)), 0);
        visit(piece);
    }
}

void Armature::Submit(DrawList& list)
{
    if (m_IsOnCanvas)
        return;
    ForEachPiece([&](const Piece& piece) {
        list.SetBlend(piece.blend);
        list.AddQuads(piece.sprite.GetTexture().get(), piece.quad);
    });
}

Bounds Armature::GetBounds() const
{
    // Starting from 0 keeps the object's origin inside the box, and gives an armature that shows
    // nothing a box of no size there.
    Vector3 min(0), max(0);
    ForEachPiece([&](const Piece& piece) {
        for (const Vertex& vertex : piece.quad) {
            min = glm::min(min, vertex.position);
            max = glm::max(max, vertex.position);
        }
    });
    return GetTransform()->LocalToWorld().Box(Bounds::FromCorners(min, max));
}

void Armature::OnAdded()
{
    // The rig's field was filled in directly; this sizes the displays and offsets for it. It must
    // come first, as it also clears the states.
    SetRig(m_Rig);
    SetFirstAnimation(m_FirstAnimation);
}

void Armature::SetFirstAnimation(std::string name)
{
    m_FirstAnimation = std::move(name);
    if (!m_FirstAnimation.empty() && !Play(m_FirstAnimation))
        throw DataError(GetTransform()->Path() + ": the rig has no animation \"" + m_FirstAnimation + "\"");
}

void Armature::OnEnable()
{
    Renderer::OnEnable();
    // An armature disabled and enabled again between two steps is still listed, and a second entry
    // would advance it twice a frame.
    if (!std::exchange(m_IsListed, true))
        s_Running->emplace_back(this);
    // Puts the followers on their bones before the first step.
    PlaceFollowers();
}

void Armature::DescribeFields(FieldList& fields)
{
    Renderer::DescribeFields(fields);
    fields("rig", m_Rig)("animation", m_FirstAnimation)("flipX", m_FlipX)("color", m_Color);
}

void BoneFollower::OnAdded()
{
    const Transform* parent = GetTransform()->Parent();
    Armature* armature = parent ? parent->GetComponent<Armature>() : nullptr;
    m_Bone = armature && armature->GetRig() ? armature->GetRig()->FindBone(m_BoneName) : -1;
    if (m_Bone < 0)
        throw DataError(GetTransform()->Path() + ": its parent has no armature with the bone \"" + m_BoneName + "\"");
    armature->m_Followers.emplace_back(this);
}

// Takes position and angle from the bone, but keeps the follower's own depth and size. On a
// flipped armature a bone at 30 degrees has its x axis at (-0.87, 0.5); times the mirror that is
// (0.87, -0.5), so -30 degrees, and the negative x scale then turns the axis back to (-0.87, 0.5).
void BoneFollower::Place(const Armature& armature) const
{
    const glm::mat3 matrix = armature.BoneMatrix(m_Bone);
    const float mirror = armature.FlipX() ? -1 : 1;
    Transform& transform = *GetTransform();
    transform.SetLocalPosition({matrix[2].x, matrix[2].y, transform.LocalPosition().z});
    transform.SetLocalRotation(RotationZ(std::atan2(matrix[0].y * mirror, matrix[0].x * mirror) * Rad2Deg));
    const Vector3 scale = transform.LocalScale();
    transform.SetLocalScale({std::abs(scale.x) * mirror, scale.y, scale.z});
}

void BoneFollower::DescribeFields(FieldList& fields)
{
    fields("bone", m_BoneName);
}

} // namespace Engine
