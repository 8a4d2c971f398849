/*
 * Implements the sound, number and geometry helpers of Global, which keep no state of their own.
 */
#include "framework/Global.h"

#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/core/math/Random.h"
#include "engine/core/text/Format.h"
#include "framework/SoundManager.h"
#include "framework/tables/battle/AudioReference.h"

#include <cmath>
#include <numeric>

namespace Client::Global {

void PlaySound(int audioId)
{
    // An id of 0 or less means no sound and skips the lookup; an id without a row is silent too.
    if (const auto* row = audioId > 0 ? AudioReference::GetReference(audioId) : nullptr)
        Framework::SoundManager::Instance().PlaySound(row->Name, row->Volume);
}

bool RandomGreaterThan(int value)
{
    // With 30, the draws 31 to 99 succeed, which is 69 in 100. From 99 up it never succeeds, and
    // below 0 it always does.
    return value < Engine::Random::Range(0, 100);
}

Vector3 RandomCirclePos(Vector3 pos, float minRadius, float maxRadius, float minAngle, float maxAngle)
{
    const float radius = Engine::Random::Range(minRadius, maxRadius);
    const float degrees = Engine::Random::Range(minAngle, maxAngle);
    return CalcCircle(pos, degrees * Engine::Deg2Rad, radius);
}

Vector3 RandomCirclePos(Vector3 pos, float minRadius, float maxRadius, Vector3 faceDir)
{
    constexpr float HalfSpread = 100; // degrees
    // Only the sign of x counts, and 0 faces right. The angles run from -100 to 100 facing right
    // and from 80 to 280 facing left.
    const float ahead = faceDir.x >= 0 ? 0 : 180;
    return RandomCirclePos(pos, minRadius, maxRadius, ahead - HalfSpread, ahead + HalfSpread);
}

Vector3 CalcCircle(Vector3 pos, float radian, float radius)
{
    return pos + Vector3(std::cos(radian), std::sin(radian), 0) * radius;
}

float AngleSigned(Vector3 from, Vector3 to, Vector3 axis)
{
    // The lengths of `from` and `to` cancel out, but `axis` must have length 1. Around +z, from
    // right to up gives 90 and the reverse gives -90.
    return std::atan2(glm::dot(axis, glm::cross(from, to)), glm::dot(from, to)) * Engine::Rad2Deg;
}

// Unlike std::clamp, these two take a `max` below `min`.
int Clamp(int value, int min, int max)
{
    // With `min` 10 and `max` 3, a value of 5 gives 10 and a value of 12 gives 3.
    return value < min ? min : std::min(value, max);
}

float Clamp(float value, float min, float max)
{
    return value < min ? min : std::min(value, max);
}

float CalcTotalValue(std::span<const float> values)
{
    // The float start value makes the sum a float; an int 0 would cut off the fraction at each
    // step.
    return std::accumulate(values.begin(), values.end(), 0.f);
}

std::string ConvertNumber(int money)
{
    constexpr int LargestPlain = 10'000;
    constexpr int LargestInThousands = 10'000'000;
    // Counting in tenths keeps a tie exact.
    const auto inUnitsOf = [money](double unit) { return Engine::RoundToInt(money / (unit / 10)) / 10.0; };
    // Negative amounts end here too, unshortened. Above it, 23456 is 234.56 tenths of a thousand,
    // rounds to 235 and gives "23.5K".
    if (money <= LargestPlain)
        return std::to_string(money);
    if (money <= LargestInThousands)
        return Engine::Format("{0}K", inUnitsOf(1e3));
    return Engine::Format("{0}M", inUnitsOf(1e6));
}

void SetVerticalPosition(Engine::ScrollRect& scroll, int cur, int max, int pageSize)
{
    // When everything fits there is nothing to scroll or to divide by. With 30 items and 10 shown,
    // 20 are hidden, so item 5 gives 1 - 0.25 = 0.75, and items from 20 on give 0, the bottom.
    if (const int hidden = max - pageSize; hidden > 0)
        scroll.SetVerticalNormalizedPosition(1 - Engine::Clamp01(static_cast<float>(cur) / static_cast<float>(hidden)));
}

} // namespace Client::Global
