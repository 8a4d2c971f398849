/*
 * Reads a rig from JSON into lists of bones, slots and animations, and finds their entries by
 * name. FromJson reads the three in that order, because slots name bones and animations name both;
 * the names are turned into indexes as they are read. An unknown name throws a DataError, so the
 * armature can use the indexes without looking anything up.
 */
#include "engine/animation/Rig.h"

#include "engine/core/text/Format.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace Engine {

namespace {

// A field that is read by hand, later.
struct Raw {
    // Points into the JSON description, which must outlive it; null when the field is absent,
    // which then reads as an empty list.
    const Json* value = nullptr;

    static Raw FromJson(const Json& value) { return {&value}; }
    std::span<const Json> Items() const { return value ? std::span(value->AsArray()) : std::span<const Json>(); }
    std::span<const Json::Object::value_type> Members() const
    {
        return value ? std::span(value->AsObject()) : std::span<const Json::Object::value_type>();
    }
};

// Gives the first match, so of two parts with the same name the later one can't be found; -1 when
// there is none.
template <class Part>
int IndexOf(const std::vector<Part>& parts, std::string_view name)
{
    const auto found = std::ranges::find(parts, name, &Part::name);
    return found == parts.end() ? -1 : static_cast<int>(found - parts.begin());
}

template <class Part>
int Require(const std::vector<Part>& parts, std::string_view name, std::string_view kind)
{
    const int index = IndexOf(parts, name);
    if (index < 0)
        throw DataError(Format("there is no {0} \"{1}\"", kind, name));
    return index;
}

} // namespace

std::shared_ptr<Rig> Rig::Load(AssetSource source)
{
    return FromJson(Json::Parse(source.bytes));
}

std::shared_ptr<Rig> Rig::FromJson(const Json& description)
{
    // The packer has already applied "base" and "suffix".
    std::string name, base, suffix;
    Raw bones, slots, animations;
    FieldList()("name", name)("base", base)("suffix", suffix)("bones", bones)("slots", slots)("animations", animations)
        .Load(description, nullptr);

    auto rig = std::make_shared<Rig>();
    rig->SetName(name);
    // Each bone is added after it has been read, so ReadBone sees just the ones before it.
    for (const Json& bone : bones.Items())
        rig->m_Bones.push_back(AtPlace("bone " + bone.At("name").AsString(), [&] { return rig->ReadBone(bone); }));
    for (const Json& slot : slots.Items())
        rig->m_Slots.push_back(AtPlace("slot " + slot.At("name").AsString(), [&] { return rig->ReadSlot(slot); }));
    for (const auto& [key, animation] : animations.Members())
        rig->m_Animations.push_back(AtPlace("animation " + key, [&] { return rig->ReadAnimation(key, animation); }));
    return rig;
}

Rig::Bone Rig::ReadBone(const Json& description) const
{
    Bone bone;
    std::optional<std::string> parent;
    FieldList()("name", bone.name)("parent", parent)("at", bone.joint).Load(description, nullptr);
    // Looking among the bones read so far puts each parent at a lower index than its child and
    // rules out circles. Armature::ForEachPiece relies on that order to pose the rig in one pass.
    if (parent)
        bone.parent = Require(m_Bones, *parent, "earlier bone");
    return bone;
}

Rig::Slot Rig::ReadSlot(const Json& description) const
{
    Slot slot;
    std::optional<std::string> bone;
    Raw show;
    FieldList fields;
    fields("name", slot.name)("bone", bone)("show", show)("display", slot.display);
    fields("offset", slot.offset)("color", slot.color)("blend", slot.blend);
    fields.Load(description, nullptr);

    // A slot that names no bone belongs to the bone of its own name, which must then exist.
    slot.bone = Require(m_Bones, bone.value_or(slot.name), "bone");
    // A single picture may be written without a list, and is wrapped in one here. Without the
    // field the slot has nothing to show.
    if (show.value)
        LoadField(slot.displays, show.value->IsArray() ? *show.value : Json(Json::Array{*show.value}));
    return slot;
}

Rig::Animation Rig::ReadAnimation(const std::string& name, const Json& description) const
{
    Animation animation{.name = name};
    Raw bones, slots;
    FieldList fields;
    fields("duration", animation.duration)("plays", animation.plays)("alpha", animation.alpha);
    fields("bones", bones)("slots", slots).Load(description, nullptr);
    // Times are divided by the duration. 0 plays means for ever, while a negative count is what
    // callers of Armature::Play pass to ask for this value.
    if (animation.duration <= 0 || animation.plays < 0)
        throw DataError("the duration must be above 0, and the plays at least 0");

    // Every bone gets an entry, named in the animation or not, because the armature indexes this
    // list by bone. Tracks left empty don't change the rest pose.
    animation.bones.resize(m_Bones.size());
    for (const auto& [bone, values] : bones.Members()) {
        BoneTracks& tracks = animation.bones[Require(m_Bones, bone, "bone")];
        FieldList trackFields;
        trackFields("move", tracks.move)("rotate", tracks.rotate)("scale", tracks.scale)("phase", tracks.phase);
        AtPlace(bone, [&] { trackFields.Load(values, nullptr); });
    }
    // The same for the slots, by slot index.
    animation.slots.resize(m_Slots.size());
    for (const auto& [slot, values] : slots.Members()) {
        SlotTracks& tracks = animation.slots[Require(m_Slots, slot, "slot")];
        AtPlace(slot, [&] { FieldList()("display", tracks.display)("alpha", tracks.alpha).Load(values, nullptr); });
    }
    return animation;
}

int Rig::FindBone(std::string_view name) const
{
    return IndexOf(m_Bones, name);
}

int Rig::FindSlot(std::string_view name) const
{
    return IndexOf(m_Slots, name);
}

// Null for an unknown name. The pointer leads into the rig's own list, so whoever keeps it must
// keep the rig alive too, as Armature::FadeIn does.
const Rig::Animation* Rig::FindAnimation(std::string_view name) const
{
    const int index = IndexOf(m_Animations, name);
    return index < 0 ? nullptr : &m_Animations[index];
}

} // namespace Engine
