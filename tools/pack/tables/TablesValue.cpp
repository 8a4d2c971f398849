/*
 * Implements what table formulas work with: typed access to a Value, lookup of names through
 * nested Scopes, and the built-in functions. A Value holds a number directly and everything else
 * behind a pointer to shared const data, so its copies share their contents. Lookup moves outward
 * and ends at Scope::Root, whose functions are wrapped to check the number of arguments before a
 * body indexes them.
 */
#include "pack/tables/TablesValue.h"

#include "engine/core/math/Math.h"
#include "engine/core/math/Random.h"
#include "engine/core/text/Format.h"
#include "engine/core/text/Json.h"

#include <algorithm>
#include <cmath>

namespace Pack {

using Engine::DataError;
using List = Value::List;

namespace {

double Sum(const List& values)
{
    double sum = 0;
    for (const Value& value : values)
        sum += value.AsNumber();
    return sum;
}

Value RoundToDigits(const List& arguments)
{
    const double number = arguments[0].AsNumber();
    // Zero has no leading digit, and its logarithm would be minus infinity.
    if (number == 0)
        return 0.0;
    // The place value of the last digit kept. 1234 to 2 digits has the unit 10 ^ (3 + 1 - 2) = 100
    // and gives 1200; 0.01234 has the unit 0.001 and gives 12 / 1000 = 0.012.
    const double unit = std::pow(10, std::floor(std::log10(std::abs(number))) + 1 - arguments[1].AsNumber());
    // Dividing by a whole power of ten is exact where multiplying by its inverse is not.
    return unit < 1 ? std::round(number / unit) / std::round(1 / unit) : std::round(number / unit) * unit;
}

// Straight lines through [x, y] points, level before the first and after the last.
Value Curve(const List& arguments)
{
    const double x = arguments[0].AsNumber();
    const List* previous = nullptr;
    // The points have to come in ascending x, as the search ends at the first one that x does not
    // exceed.
    for (const Value& item : arguments[1].AsList()) {
        const List& point = item.AsList();
        if (point.size() != 2)
            throw DataError("a point of a curve is [x, y]");
        if (x <= point[0].AsNumber()) {
            if (!previous)
                return point[1];
            // Here x is beyond the previous point but not beyond this one, so the divisor is above
            // zero. With [[0, 10], [10, 30]], an x of 5 gives 20.
            const double startX = (*previous)[0].AsNumber();
            return std::lerp((*previous)[1].AsNumber(), point[1].AsNumber(),
                             (x - startX) / (point[0].AsNumber() - startX));
        }
        previous = &point;
    }
    if (!previous)
        throw DataError("a curve needs a point");
    return (*previous)[1];
}

// An index into the weights, which looks random but depends only on the seed.
Value Pick(const List& arguments)
{
    const List& weights = arguments[0].AsList();
    Engine::RandomGenerator generator(static_cast<std::uint64_t>(Engine::ToInt(arguments[1].AsNumber())));
    // The weights are taken off this amount until it falls below zero. With [1, 0, 3] and 1.5
    // drawn, the first weight leaves 0.5 and the last one -2.5, so the index is 2.
    double remaining = generator.Value() * Sum(weights);
    // The size stands for nothing picked, and remains if no weight is above zero.
    std::size_t picked = weights.size();
    for (std::size_t i = 0; i < weights.size() && remaining >= 0; ++i)
        if (weights[i].AsNumber() > 0) {
            // Noted at each weight above zero, so if rounding leaves a remainder at the end, the
            // last such weight is picked.
            picked = i;
            remaining -= weights[i].AsNumber();
        }
    if (picked == weights.size())
        throw DataError("there is nothing to pick");
    return static_cast<double>(picked);
}

Value::Record BuiltInFunctions()
{
    Value::Record functions;
    const auto add = [&](const char* name, std::size_t count, Value::Function body) {
        functions.emplace(name, Value::Function([count, body](const List& arguments) {
                              ExpectArguments(arguments, count);
                              return body(arguments);
                          }));
    };
    // A power that is whole on paper may come out a hair to either side.
    constexpr double Hair = 1e-9;
    // With the hair, 2.9999999999 gives 3 instead of 2.
    add("floor", 1, [](const List& a) { return std::floor(a[0].AsNumber() + Hair); });
    add("ceil", 1, [](const List& a) { return std::ceil(a[0].AsNumber() - Hair); });
    add("round", 1, [](const List& a) { return std::round(a[0].AsNumber()); });
    add("digits", 2, RoundToDigits);
    add("min", 2, [](const List& a) { return std::min(a[0].AsNumber(), a[1].AsNumber()); });
    add("max", 2, [](const List& a) { return std::max(a[0].AsNumber(), a[1].AsNumber()); });
    add("len", 1, [](const List& a) { return static_cast<double>(a[0].AsList().size()); });
    add("sum", 1, [](const List& a) { return Sum(a[0].AsList()); });
    add("curve", 2, Curve);
    add("pick", 2, Pick);
    return functions;
}

} // namespace

template <class T>
const T& Value::Get(std::string_view description) const
{
    // The reference that this gives stays valid as long as some copy of the Value exists.
    if (const auto* value = std::get_if<Shared<T>>(&m_Data))
        return **value;
    throw DataError(Engine::Format("{0} is expected", description));
}

double Value::AsNumber() const
{
    if (!IsNumber())
        throw DataError("a number is expected");
    return std::get<double>(m_Data);
}

const List& Value::AsList() const
{
    return Get<List>("a list");
}

const Value::Record& Value::AsRecord() const
{
    return Get<Record>("a record");
}

const Value::Function& Value::AsFunction() const
{
    return Get<Function>("a function");
}

std::string Value::ToText() const
{
    if (!IsNumber())
        return Get<std::string>("a text or a number");
    const double number = AsNumber();
    // Negated so that NaN is refused along with infinity. It has to precede ToInt, which then gets
    // a number within range.
    if (!(std::abs(number) <= Engine::MaxInt))
        throw DataError(Engine::Format("{0} is out of the game's range", number));
    if (number == std::trunc(number))
        return std::to_string(Engine::ToInt(number));
    // Narrowing to float drops the tail that double arithmetic leaves: 0.1 + 0.2 becomes the same
    // float as 0.3.
    return Engine::Format("{0}", static_cast<float>(number));
}

const Scope& Scope::Root()
{
    // Initialized once even if parallel jobs arrive together, and const from then on, so they can
    // share it.
    static const Scope root(BuiltInFunctions());
    return root;
}

const Value& Scope::Get(std::string_view name) const
{
    // The reference returned holds until the name is defined again in that scope or the scope
    // ends.
    for (const Scope* scope = this; scope; scope = scope->m_Outer)
        if (const auto found = scope->m_Values.find(name); found != scope->m_Values.end())
            return found->second;
    throw DataError(Engine::Format("'{0}' is not defined", name));
}

void ExpectArguments(const List& arguments, std::size_t count)
{
    if (arguments.size() != count)
        throw DataError(Engine::Format("a function of {0} arguments is called with {1}", count, arguments.size()));
}

} // namespace Pack
