#pragma once

#include "framework/enums/BattleEnums.h"
#include "framework/enums/GameEnums.h"
#include "framework/enums/ItemEnums.h"
#include "framework/texts/GameEditAttribute.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Client {

namespace GameEnum {

struct Entry {
    int value;
    const GameEditAttribute* attribute;
};

} // namespace GameEnum

// The enumerations that have display texts. The argument only chooses the overload.
std::span<const GameEnum::Entry> DeclaredValues(PropertyKind);
std::span<const GameEnum::Entry> DeclaredValues(Nation);
std::span<const GameEnum::Entry> DeclaredValues(WeaponKind);
std::span<const GameEnum::Entry> DeclaredValues(EquipType);
std::span<const GameEnum::Entry> DeclaredValues(FightMode);

// Display names of the values of any enumeration.
namespace GameEnum {

namespace Detail {

// Identifiers are known for the values from 0 up to this. Every value is one more function for the compiler to make,
// in each enumeration that is named.
inline constexpr int IdentifierLimit = 160;

// The last identifier in "... [Value = Client::RoleKind::Boss]"; empty for "... [Value = (Client::RoleKind)7]".
constexpr std::string_view IdentifierIn(std::string_view signature)
{
    signature.remove_suffix(signature.size() - signature.rfind(']'));
    const auto start = signature.find_last_of(":)");
    return signature[start] == ':' ? signature.substr(start + 1) : std::string_view();
}

template <auto Value>
constexpr const char* Signature()
{
    return __PRETTY_FUNCTION__;
}

// Whether the enumeration declares a value as high as the limit, which would be named by its number.
template <class Enum>
constexpr bool IsBeyondLimit = !IdentifierIn(Signature<static_cast<Enum>(IdentifierLimit)>()).empty();

template <class Enum, int... Values>
std::string Identifier(int value, std::integer_sequence<int, Values...>)
{
    static_assert(!IsBeyondLimit<Enum>, "GameEnum names only the values below IdentifierLimit, and this enumeration "
                                        "has more, which templates would not find by name: raise IdentifierLimit in "
                                        "framework/texts/GameEnum.h");
    static const std::array signatures{Signature<static_cast<Enum>(Values)>()...};
    const auto name = value >= 0 && value < IdentifierLimit ? IdentifierIn(signatures[value]) : std::string_view();
    return name.empty() ? std::to_string(value) : std::string(name);
}

template <class Enum>
std::span<const Entry> Entries()
{
    if constexpr (requires { DeclaredValues(Enum{}); })
        return DeclaredValues(Enum{});
    else
        return {};
}

} // namespace Detail

// The value's name in the code, or its number when it has none.
template <class Enum>
std::string Identifier(Enum value)
{
    return Detail::Identifier<Enum>(static_cast<int>(value),
                                    std::make_integer_sequence<int, Detail::IdentifierLimit>());
}

// Null when the value has no attribute.
template <class Enum>
const GameEditAttribute* GetAttributeByValue(int value)
{
    for (const Entry& entry : Detail::Entries<Enum>())
        if (entry.value == value)
            return entry.attribute;
    return nullptr;
}

template <class Enum>
const GameEditAttribute* TryGet(Enum value)
{
    return GetAttributeByValue<Enum>(static_cast<int>(value));
}

// Without an attribute, one that is named after the value's identifier.
template <class Enum>
GameEditAttribute Get(Enum value)
{
    const auto* attribute = TryGet(value);
    return attribute ? *attribute : GameEditAttribute(Identifier(value));
}

template <class Enum>
std::string GetName(Enum value)
{
    return Get(value).Name;
}

// Null when the value has no attribute; throws when it has one of another class.
template <class T, class Enum>
const T* GetAttribute(Enum value)
{
    const auto* attribute = TryGet(value);
    return attribute ? &dynamic_cast<const T&>(*attribute) : nullptr;
}

// The same by number: `GetAttribute<GameEditDisplayAttribute, Nation>(3)`.
template <class T, class Enum>
const T* GetAttribute(int value)
{
    return GetAttribute<T>(static_cast<Enum>(value));
}

// 0 when no attribute has that name.
template <class Enum>
int GetValueByName(std::string_view name)
{
    for (const Entry& entry : Detail::Entries<Enum>())
        if (entry.attribute->Name == name)
            return entry.value;
    return 0;
}

} // namespace GameEnum

} // namespace Client
