/*
 * Turns a JSON list of keys into a shared, read-only key list and reads values out of it. FromJson
 * is where a track gets its keys and where their order is checked. Both samplers find their place
 * through Next, which relies on that order, and they need a track that is not empty.
 */
#include "engine/animation/Track.h"

#include "engine/scene/Fields.h"

#include <algorithm>

namespace Engine {

Track Track::FromJson(const Json& keys)
{
    std::vector<Key> list;
    for (const Json& entry : keys.AsArray()) {
        Key key{.time = entry.At(0).AsFloat(), .value = Vector2(entry.At(1).AsFloat())};
        const Json::Array& items = entry.AsArray();
        if (items.size() > 2 && items[2].IsNumber())
            key.value.y = items[2].AsFloat();
        if (items.back().IsString())
            LoadField(key.ease, items.back());
        if (!list.empty() && key.time < list.back().time)
            throw DataError("the keys are not in the order of their times");
        list.push_back(key);
    }

    Track track;
    if (!list.empty())
        track.m_Keys = std::make_shared<const std::vector<Key>>(std::move(list));
    return track;
}

std::vector<Track::Key>::const_iterator Track::Next(float time) const
{
    return std::ranges::find_if(*m_Keys, [time](const Key& key) { return key.time > time; });
}

Vector2 Track::Sample(float time) const
{
    const auto next = Next(time);
    if (next == m_Keys->begin())
        return next->value;
    const Key& previous = next[-1];
    if (next == m_Keys->end())
        return previous.value;
    // With keys at 0.2 and 0.6, time 0.3 gives 0.25 before easing. Next's strict comparison keeps
    // the divisor above zero, even where keys share a time.
    const float share = Evaluate(next->ease, (time - previous.time) / (next->time - previous.time));
    return previous.value + (next->value - previous.value) * share;
}

float Track::SampleStepped(float time) const
{
    const auto next = Next(time);
    return (next == m_Keys->begin() ? *next : next[-1]).value.x;
}

} // namespace Engine
