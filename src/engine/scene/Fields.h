#pragma once

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Geometry.h"
#include "engine/core/text/Json.h"
#include "engine/services/bundles/Asset.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Engine {

class SceneObject;

// From the objects and components of a copied subtree to their copies.
using CopyMap = std::unordered_map<const Object*, Object*>;

// The fields of a component that templates set and copies take over. One list serves loading, copying and
// checking:
//
//     void DescribeFields(Engine::FieldList& fields) override { fields("m_Speed", m_Speed)("m_Icon", m_Icon); }
//
// In JSON a field is written as
//   bool, int, float, string   itself
//   Vector2, 3, 4, Rect        a list of numbers; a Vector3 may leave z out
//   Color, Color32             "#rrggbb", "#rrggbbaa" or a list of 3 or 4 numbers
//   an enumeration             its number, or its name when `EnumNames(E)` gives a list of them (found by argument)
//   Ref<T>                     the path of an object from this one: "icon/glow", ".", "../bar", "/from/the/root"
//   shared_ptr<an Asset>       "bundle/asset"
//   vector<T>, optional<T>     a list; the value
//   any other type             what its `static T FromJson(const Json&)` takes, or an object with the fields
//                              of its own `DescribeFields`
// and null empties a Ref, an asset or an optional.
class FieldList {
public:
    template <class T>
    FieldList& operator()(std::string_view name, T& field);

    // Throws a DataError for an unknown field or a wrong value. Paths start at `owner`.
    void Load(const Json& values, SceneObject* owner) const;
    void CopyFrom(const FieldList& source, const CopyMap& copies) const;

private:
    struct Field {
        std::string_view name;
        void* address;
        void (*load)(void* field, const Json& value, SceneObject* owner);
        void (*copy)(void* field, void* source, const CopyMap& copies);
    };

    std::vector<Field> m_Fields;
};

namespace FieldDetail {

void Load(bool& field, const Json& value);
void Load(int& field, const Json& value);
void Load(float& field, const Json& value);
void Load(std::string& field, const Json& value);
void Load(Vector2& field, const Json& value);
void Load(Vector3& field, const Json& value);
void Load(Vector4& field, const Json& value);
void Load(Rect& field, const Json& value);
void Load(Color& field, const Json& value);
void Load(Color32& field, const Json& value);
int LoadEnum(const Json& value, std::span<const std::string_view> names);
// The object at the path, or the first of its components, that `fits`.
Object* FindTarget(const Json& path, SceneObject* owner, bool (*fits)(Object*));

template <class T, template <class...> class Family>
inline constexpr bool Is = false;
template <template <class...> class Family, class... Args>
inline constexpr bool Is<Family<Args...>, Family> = true;

template <class T>
concept Described = requires(T& value, FieldList& fields) { value.DescribeFields(fields); };

template <Described T>
FieldList FieldsOf(T& value)
{
    FieldList fields;
    value.DescribeFields(fields);
    return fields;
}

} // namespace FieldDetail

// Reads one value in the way that a field is read.
template <class T>
void LoadField(T& field, const Json& value, SceneObject* owner = nullptr)
{
    using namespace FieldDetail;
    if constexpr (std::is_enum_v<T>) {
        if constexpr (requires { EnumNames(field); })
            field = static_cast<T>(LoadEnum(value, EnumNames(field)));
        else
            field = static_cast<T>(value.AsInt());
    } else if constexpr (Is<T, Ref>) {
        using Target = decltype(field.Get());
        field = dynamic_cast<Target>(FindTarget(value, owner, [](Object* o) { return !!dynamic_cast<Target>(o); }));
    } else if constexpr (Is<T, std::shared_ptr>) {
        field = value.IsNull() ? nullptr : ResolveAsset<std::remove_cv_t<typename T::element_type>>(value.AsString());
    } else if constexpr (Is<T, std::vector>) {
        field.clear();
        for (const Json& item : value.AsArray())
            LoadField(field.emplace_back(), item, owner);
    } else if constexpr (Is<T, std::optional>) {
        field.reset();
        if (!value.IsNull())
            LoadField(field.emplace(), value, owner);
    } else if constexpr (requires { T::FromJson(value); }) {
        field = T::FromJson(value);
    } else if constexpr (Described<T>) {
        FieldsOf(field).Load(value, owner);
    } else {
        Load(field, value);
    }
}

template <class T>
void CopyField(T& field, T& source, const CopyMap& copies)
{
    using namespace FieldDetail;
    if constexpr (Is<T, Ref>) {
        using Target = decltype(field.Get());
        const auto copy = copies.find(source.Get());
        field = copy == copies.end() ? source.Get() : static_cast<Target>(copy->second);
    } else if constexpr (Is<T, std::vector>) {
        field.resize(source.size());
        for (std::size_t i = 0; i < source.size(); ++i)
            CopyField(field[i], source[i], copies);
    } else if constexpr (Described<T>) {
        FieldsOf(field).CopyFrom(FieldsOf(source), copies);
    } else {
        field = source;
    }
}

template <class T>
FieldList& FieldList::operator()(std::string_view name, T& field)
{
    m_Fields.push_back(
        {name, &field,
         [](void* to, const Json& value, SceneObject* owner) { LoadField(*static_cast<T*>(to), value, owner); },
         [](void* to, void* from, const CopyMap& copies) {
             CopyField(*static_cast<T*>(to), *static_cast<T*>(from), copies);
         }});
    return *this;
}

} // namespace Engine
