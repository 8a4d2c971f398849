/*
 * Turns rig definitions that build on one another into complete rigs. For each definition, Resolve
 * has Inherit lay the chain of bases and heirs together, sorts the bones so that parents come
 * first, drops animation tracks that have lost their bone or slot, and swaps in sprites with the
 * rig's suffix. The order matters, since sorting and dropping need the merged bones and slots.
 * Definitions are only read; the work is done on a copy.
 */
#include "pack/Rigs.h"

#include "engine/core/text/Strings.h"

#include <algorithm>

namespace Pack {

using Engine::DataError;
using Engine::Json;

namespace {

// Gives the first match, as a pointer into `items` that holds only until the array grows or
// shrinks.
Json* FindNamed(Json::Array& items, const std::string& name)
{
    const auto item = std::ranges::find_if(items, [&](const Json& i) { return i.At("name").AsString() == name; });
    return item == items.end() ? nullptr : &*item;
}

void SetMembers(Json& object, const Json& members)
{
    for (const auto& [key, value] : members.AsObject())
        object.Set(key, value);
}

// Merging goes one level deep: {"name": "arm", "x": 1, "y": 2} under {"name": "arm", "x": 5} keeps
// y at 2 and takes x as 5, while a nested value is replaced whole. New items go to the end, so the
// inherited order stays.
void MergeByName(Json::Array& items, const Json::Array& layers)
{
    for (const Json& layer : layers) {
        if (Json* item = FindNamed(items, layer.At("name").AsString()))
            SetMembers(*item, layer);
        else
            items.push_back(layer);
    }
}

Json Inherit(const Definition& definition, const Definitions& rigs, std::size_t depth = 0)
{
    // These three members exist from the start, so Find on them gives no null here or in the later
    // steps.
    Json rig = Json::Object{{"bones", Json::Array()}, {"slots", Json::Array()}, {"animations", Json::Object()}};
    if (const Json* baseName = definition.value.Find("base")) {
        const auto base = rigs.find(Engine::ToLower(baseName->AsString()));
        if (base == rigs.end())
            throw DataError("there is no base rig \"" + baseName->AsString() + "\"");
        // Among n rigs a chain without a circle gets no deeper than n - 1, so a greater depth than
        // n proves a circle.
        if (depth > rigs.size())
            throw DataError("its bases go round in a circle");
        rig = Inherit(base->second, rigs, depth + 1);
    }

    // Bones and slots merge by name, but an animation replaces the inherited one of its name as a
    // whole. Other members, "suffix" among them, pass on to heirs unless they are set anew; "base"
    // itself is not copied.
    for (const auto& [key, value] : definition.value.AsObject()) {
        if (key == "bones" || key == "slots")
            MergeByName(rig.Find(key)->AsArray(), value.AsArray());
        else if (key == "animations")
            SetMembers(*rig.Find(key), value);
        else if (key != "base")
            rig.Set(key, value);
    }
    return rig;
}

// An inherited bone may have been given a parent that was added after it.
void PutParentsFirst(Json::Array& bones)
{
    Json::Array sorted;
    const auto isReady = [&](const Json& bone) {
        const Json* parent = bone.Find("parent");
        return !parent || parent->IsNull() || FindNamed(sorted, parent->AsString());
    };
    // Each round takes the first bone whose parent is placed, so bones move no more than they
    // must: hand (parent arm), arm, leg become arm, hand, leg.
    while (!bones.empty()) {
        const auto next = std::ranges::find_if(bones, isReady);
        // Bones are left but none is ready: their parents form a circle or include a name that no
        // bone has.
        if (next == bones.end())
            throw DataError("the parents of bone \"" + bones[0].At("name").AsString() + "\" lead to no root");
        sorted.push_back(std::move(*next));
        bones.erase(next);
    }
    bones = std::move(sorted);
}

// Tracks are keyed by the name of the bone or slot that they move. An heir can end up with such a
// loose track by replacing an animation that heirs of its own inherit, or by inheriting one
// itself.
void DropLooseTracks(Json& rig, Json& animation)
{
    for (const char* kind : {"bones", "slots"})
        if (Json* tracks = animation.Find(kind))
            std::erase_if(tracks->AsObject(),
                          [&](const auto& track) { return !FindNamed(rig.Find(kind)->AsArray(), track.first); });
}

// With the suffix "_red", "coins/hat" becomes "coins/hat_red" only if there is such a sprite;
// otherwise the plain one stays. In a list each item is decided by itself.
void AddSuffix(Json& shown, const std::string& suffix, const std::set<std::string>& sprites)
{
    if (shown.IsArray())
        for (Json& item : shown.AsArray())
            AddSuffix(item, suffix, sprites);
    else if (shown.IsString() && sprites.contains(Engine::ToLower(shown.AsString() + suffix)))
        shown = shown.AsString() + suffix;
}

bool IsBase(const Definition& definition, const Definitions& rigs)
{
    // Case is ignored here because Inherit finds a base by its lower-case name.
    return std::ranges::any_of(rigs, [&](const auto& other) {
        const Json* base = other.second.value.Find("base");
        return base && base->IsString() && Engine::EqualsIgnoreCase(base->AsString(), definition.name);
    });
}

Json Resolve(const Definition& definition, const Definitions& rigs, const std::set<std::string>& sprites)
{
    Json rig = Inherit(definition, rigs);
    PutParentsFirst(rig.Find("bones")->AsArray());

    // A rig's own loose track is a slip, left in for the loader to report, unless it is there for its heirs.
    const Json* ownAnimations = IsBase(definition, rigs) ? nullptr : definition.value.Find("animations");
    // For a rig that others build on, or one without animations of its own, the pointer is null
    // and each animation is cleared. Otherwise only the inherited ones are.
    for (auto& [name, animation] : rig.Find("animations")->AsObject())
        if (!ownAnimations || !ownAnimations->Find(name))
            DropLooseTracks(rig, animation);

    // `suffix` points into the rig, so the member may be removed only after this loop.
    if (const Json* suffix = rig.Find("suffix"))
        for (Json& slot : rig.Find("slots")->AsArray())
            if (Json* shown = slot.Find("show"))
                AddSuffix(*shown, suffix->AsString(), sprites);
    RemoveMember(rig, "suffix");
    return rig;
}

} // namespace

void AddRigs(const Definitions& rigs, const std::set<std::string>& sprites, BundleDraft& bundle)
{
    for (const auto& [key, definition] : rigs) {
        const Json rig = Engine::AtPlace(definition.place, [&] { return Resolve(definition, rigs, sprites); });
        // A rig without slots, such as a bare skeleton for others to build on, is not written, but
        // it has been resolved, so its faults still come out.
        if (!rig.At("slots").AsArray().empty())
            bundle.AddJson(definition.name + ".rig", rig);
    }
}

} // namespace Pack
