/*
 * Picks interface texts by the current language, which is asked for again at each call, so a
 * change of language shows in the next text fetched. Plain texts go by id, while the names of
 * kinds and properties come from the attributes in GameEnum.
 */
#include "framework/texts/GameText.h"

#include "battle/GameManager.h"
#include "framework/texts/GameEnum.h"

namespace Client::GameText {

namespace {

using Display = GameEditDisplayAttribute;
using Language = GameEditLanguageAttribute;

// One of two texts of the value's attribute; empty when it has none.
template <class Attribute, class Enum>
std::string AttributeText(Enum value, std::type_identity_t<std::string Attribute::*> chinese,
                          std::type_identity_t<std::string Attribute::*> english)
{
    // Throws std::bad_cast when the value's attribute is not of the class asked for, so each
    // caller below must name a class that its enumeration's table really uses, or a base of it.
    const auto* attribute = GameEnum::GetAttribute<Attribute>(value);
    return attribute ? attribute->*(GameManager::Instance().IsChineseLanguage() ? chinese : english) : std::string();
}

} // namespace

std::string GetText(GameTextID id)
{
    return GetText(GameManager::Instance().Language(), id);
}

std::string GetEquipKindText(EquipType type)
{
    return AttributeText<Display>(type, &Display::Name, &Display::Display);
}

std::string GetWeaponKindText(WeaponKind kind)
{
    // Weapon kinds carry the language attribute, which derives from Display, so the cast holds.
    // Name2 would give the icon.
    return AttributeText<Display>(kind, &Display::Name, &Display::Display);
}

std::string GetPropertyNameString(PropertyKind kind)
{
    // For a property, Display is the Chinese format, so the English name has to come from Name2.
    return AttributeText<Language>(kind, &Language::Name, &Language::Name2);
}

std::string GetPropertyDisplayString(PropertyKind kind)
{
    return AttributeText<Language>(kind, &Language::Display, &Language::Display2);
}

std::string GetPetStatusText(bool fighting)
{
    return GetText(fighting ? GameTextID::Fight : GameTextID::Rest);
}

} // namespace Client::GameText
