/*
 * Fills fields from JSON and copies them between two values of the same type. A FieldList holds
 * untyped addresses, each with the load and copy functions for its real type; loading pairs fields
 * by name, copying by position. The loaders further down turn one JSON value into one field, and a
 * list of the wrong length, an unknown name or a path that leads nowhere ends in a DataError. A
 * field that the JSON does not mention keeps its value.
 */
#include "engine/scene/Fields.h"

#include "engine/core/text/Format.h"
#include "engine/core/text/Strings.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {

void FieldList::Load(const Json& values, SceneObject* owner) const
{
    for (const auto& [name, value] : values.AsObject()) {
        const auto field = std::ranges::find(m_Fields, name, &Field::name);
        if (field == m_Fields.end())
            throw DataError(Format("there is no field \"{0}\"", name));
        AtPlace(name, [&] { field->load(field->address, value, owner); });
    }
}

// Fields are paired by index, so both lists must come from the same `DescribeFields`, run in the
// same order. `at` throws if the source list is shorter.
void FieldList::CopyFrom(const FieldList& source, const CopyMap& copies) const
{
    for (std::size_t i = 0; i < m_Fields.size(); ++i)
        m_Fields[i].copy(m_Fields[i].address, source.m_Fields.at(i).address, copies);
}

namespace FieldDetail {

namespace {

// The numbers of the list, and `rest` for those that it leaves out.
Vector4 Numbers(const Json& list, std::size_t fewest, std::size_t most, float rest = 0)
{
    const std::size_t count = list.AsArray().size();
    if (count < fewest || count > most)
        throw DataError(Format("expected {0} numbers, found {1}", most, count));
    // Places that the list leaves out keep `rest`: [1, 2] read as a Vector3 gives (1, 2, 0), and a
    // colour of three numbers gets alpha 1.
    Vector4 numbers(rest);
    for (std::size_t i = 0; i < count; ++i)
        numbers[static_cast<int>(i)] = list.At(i).AsFloat();
    return numbers;
}

// Empty steps and "." stay where they are, and once a step finds nothing the result remains null.
// "../bar" goes to the parent and from there to what `Find` gives for "bar".
Transform* Follow(Transform* from, std::string_view path)
{
    if (path.starts_with('/'))
        from = from->Root();
    for (const std::string& step : Split(path, '/'))
        if (from && !step.empty() && step != ".")
            from = step == ".." ? from->Parent() : from->Find(step);
    return from;
}

} // namespace

void Load(bool& field, const Json& value)
{
    field = value.AsBool();
}

void Load(int& field, const Json& value)
{
    field = value.AsInt();
}

void Load(float& field, const Json& value)
{
    field = value.AsFloat();
}

void Load(std::string& field, const Json& value)
{
    field = value.AsString();
}

void Load(Vector2& field, const Json& value)
{
    field = Vector2(Numbers(value, 2, 2));
}

void Load(Vector3& field, const Json& value)
{
    field = Vector3(Numbers(value, 2, 3));
}

void Load(Vector4& field, const Json& value)
{
    field = Numbers(value, 4, 4);
}

void Load(Rect& field, const Json& value)
{
    const Vector4 numbers = Numbers(value, 4, 4);
    field = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void Load(Color& field, const Json& value)
{
    if (value.IsArray()) {
        const Vector4 channels = Numbers(value, 3, 4, 1);
        field = {channels.r, channels.g, channels.b, channels.a};
    } else if (const auto color = Color::Parse(value.AsString())) {
        field = *color;
    } else {
        throw DataError(Format("\"{0}\" is not a colour", value.AsString()));
    }
}

void Load(Color32& field, const Json& value)
{
    Color color;
    Load(color, value);
    field = Color32::From(color);
}

// A string is compared without regard to case, any other value as a number. The caller casts the
// returned index to the enumeration, so `names` must follow the enumerators' values from 0 without
// gaps; a number outside the list is refused.
int LoadEnum(const Json& value, std::span<const std::string_view> names)
{
    for (int index = 0; index < std::ssize(names); ++index)
        if (value.IsString() ? EqualsIgnoreCase(names[index], value.AsString()) : value.AsInt() == index)
            return index;

    std::string choices;
    for (const std::string_view name : names)
        choices.append(choices.empty() ? "" : ", ").append(name);
    throw DataError(Format("{0} is none of {1}", value.Dump(), choices));
}

Object* FindTarget(const Json& path, SceneObject* owner, bool (*fits)(Object*))
{
    if (path.IsNull())
        return nullptr;
    // Without an owner there is nowhere to start from, so any path but null ends in an error.
    const Transform* target = owner ? Follow(owner->GetTransform(), path.AsString()) : nullptr;
    if (!target)
        throw DataError(Format("there is no object at \"{0}\"", path.AsString()));
    // The object is tried before its components, and those in their order, so of two components
    // that fit the first one wins.
    if (fits(target->GetSceneObject()))
        return target->GetSceneObject();
    for (const auto& component : target->GetSceneObject()->Components())
        if (fits(component.get()))
            return component.get();
    throw DataError(Format("the object at \"{0}\" lacks the component that the field needs", path.AsString()));
}

} // namespace FieldDetail

} // namespace Engine
