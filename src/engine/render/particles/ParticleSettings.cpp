/*
 * Reads particle settings from JSON and evaluates their curves. DescribeFields ties the template's
 * field names to the members, while the FromJson functions accept a short and a long spelling and
 * bring both to one form. Curve::FromJson establishes the key order that Curve::At relies on when
 * it looks for the two keys around a time.
 */
#include "engine/render/particles/ParticleSettings.h"

#include "engine/scene/Fields.h"

namespace Engine {

ValueRange ValueRange::FromJson(const Json& value)
{
    if (value.IsNumber())
        return {value.AsFloat(), value.AsFloat()};
    Vector2 ends;
    LoadField(ends, value);
    return {ends.x, ends.y};
}

template <class T>
Curve<T> Curve<T>::FromJson(const Json& value)
{
    Curve curve;
    const Json::Array& items = value.AsArray();
    for (const Json& item : items) {
        const bool hasTime = item.IsArray() && item.AsArray().size() == 2;
        // The count of keys so far is the item's index, so three plain values land at 0, 0.5 and
        // 1. The lower limit of 1 keeps a single value from dividing by zero and puts it at 0.
        const float evenTime = static_cast<float>(curve.keys.size()) / std::max(1.f, items.size() - 1.f);
        const float time = hasTime ? item.At(std::size_t{0}).AsFloat() : evenTime;
        // Equal times pass, and make a sudden step in the curve.
        if (!curve.keys.empty() && time < curve.keys.back().first)
            throw DataError("the keys are not in the order of their times");
        LoadField(curve.keys.emplace_back(time, T{}).second, hasTime ? item.At(1) : item);
    }
    return curve;
}

template <class T>
T Curve<T>::At(float time) const
{
    if (keys.empty())
        return T{1};
    // Finds the first key strictly later than the time, so the two keys around it differ in time
    // and the division below is never by zero. With keys (0, 0), (0.5, 1) and (1, 0), time 0.75
    // lies halfway between the last two and gives 0.5. Times outside the keys take the nearest
    // end's value.
    const auto next = std::ranges::find_if(keys, [time](const auto& key) { return key.first > time; });
    if (next == keys.begin())
        return next->second;
    const auto& [start, from] = *std::prev(next);
    return next == keys.end() ? from : Lerp(from, next->second, (time - start) / (next->first - start));
}

template <class T>
Choices<T> Choices<T>::FromJson(const Json& value)
{
    Choices choices;
    // A list of numbers is one colour.
    const bool isList = value.IsArray() && (value.AsArray().empty() || !value.AsArray().front().IsNumber());
    if (isList)
        LoadField(choices.items, value);
    else
        LoadField(choices.items.emplace_back(), value);
    return choices;
}

// The template bodies are in this file, so the types used elsewhere must be instantiated here.
template struct Curve<float>;
template struct Curve<Color>;
template struct Choices<Color>;
template struct Choices<std::shared_ptr<Sprite>>;

Bursts Bursts::FromJson(const Json& value)
{
    if (value.IsNumber())
        return {{{0.f, value.AsInt()}}};
    Bursts bursts;
    for (const Json& item : value.AsArray())
        bursts.items.emplace_back(item.At(std::size_t{0}).AsFloat(), item.At(1).AsInt());
    return bursts;
}

void ParticleSettings::DescribeFields(FieldList& fields)
{
    fields("duration", duration)("loop", loop)("delay", delay)("prewarm", prewarm)("autoPlay", autoPlay);
    fields("worldSpace", worldSpace)("maxParticles", maxParticles);
    fields("burst", burst)("rate", rate)("ratePerUnit", ratePerUnit);
    fields("radius", radius)("box", box)("direction", direction)("spread", spread);
    fields("life", life)("speed", speed)("gravity", gravity)("drag", drag);
    fields("size", size)("sizeOverLife", sizeOverLife)("rotation", rotation)("spin", spin);
    fields("align", align)("stretch", stretch);
    fields("color", color)("colorOverLife", colorOverLife)("alphaOverLife", alphaOverLife);
    fields("sprite", sprite)("animate", animate)("tiles", tiles)("row", row)("cycles", cycles);
}

} // namespace Engine
