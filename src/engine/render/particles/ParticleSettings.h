#pragma once

#include "engine/core/text/Json.h"
#include "engine/render/assets/Sprite.h"

#include <vector>

namespace Engine {

class FieldList;

// Written as a number, or as [min, max] for a random one.
struct ValueRange {
    float min = 0;
    float max = 0;

    static ValueRange FromJson(const Json& value);
};

// Straight lines between keys, over a time from 0 to 1. Written as [[time, value], ...], or as [value, ...] for
// evenly spaced keys. `T` is float or Color; without keys it is 1 or white.
template <class T>
struct Curve {
    std::vector<std::pair<float, T>> keys;

    static Curve FromJson(const Json& value);
    T At(float time) const;
};

// Written as one value or a list of them. `T` is Color or a sprite.
template <class T>
struct Choices {
    std::vector<T> items;

    static Choices FromJson(const Json& value);
};

// Written as a count for one burst at the start, or as [[seconds, count], ...].
struct Bursts {
    std::vector<std::pair<float, int>> items;

    static Bursts FromJson(const Json& value);
};

// What a template says of a particle system; docs/content.md explains each field.
struct ParticleSettings {
    float duration = 1;
    bool loop = false;
    float delay = 0;
    bool prewarm = false;
    bool autoPlay = true;
    bool worldSpace = false;
    int maxParticles = 500;

    Bursts burst;
    float rate = 0;
    float ratePerUnit = 0;

    ValueRange radius;
    Vector2 box{0};
    float direction = 0;
    float spread = 360;

    ValueRange life{1, 1};
    ValueRange speed;
    float gravity = 0;
    float drag = 0;

    ValueRange size{1, 1};
    Curve<float> sizeOverLife;
    ValueRange rotation;
    ValueRange spin;
    bool align = false;
    float stretch = 0;

    Choices<Color> color;
    Curve<Color> colorOverLife;
    Curve<float> alphaOverLife;

    Choices<std::shared_ptr<Sprite>> sprite;
    bool animate = false;
    Vector2 tiles{1};
    int row = -1;
    int cycles = 1;

    bool FollowsPath() const { return align || stretch != 0; }

    void DescribeFields(FieldList& fields);
};

} // namespace Engine
