#pragma once

#include "engine/core/text/Format.h"
#include "framework/enums/GameEnums.h"
#include "framework/enums/ItemEnums.h"
#include "framework/texts/GameTextID.h"

#include <string>

// The interface's texts, in the language that the device has at the moment of the call.
namespace Client::GameText {

std::string GetText(GameTextID id);
// Empty for an unknown id or language.
std::string GetText(GameLanguage language, GameTextID id);

// The text with its placeholders filled.
template <class... Args>
std::string Format(GameTextID id, const Args&... args)
{
    return Engine::Format(GetText(id), args...);
}

std::string GetEquipKindText(EquipType type);
std::string GetWeaponKindText(WeaponKind kind);
std::string GetPropertyNameString(PropertyKind kind);
// A format with one placeholder, for the value.
std::string GetPropertyDisplayString(PropertyKind kind);
std::string GetPetStatusText(bool fighting);

} // namespace Client::GameText
