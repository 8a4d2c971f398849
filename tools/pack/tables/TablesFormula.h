#pragma once

#include "engine/core/text/Json.h"
#include "pack/tables/TablesValue.h"

namespace Pack {

using Formula = std::function<Value(const Scope&)>;

// The expression language of docs/content.md. Faults of syntax throw a DataError here, all others when it is run.
Formula ParseFormula(std::string_view text);

// A value as table sources write it: a constant, "=formula", a text with "${formula}" in it, a list, a record, or a
// record of translations, of which `language` is taken.
Formula ParseValue(const Engine::Json& source, std::string_view language);

} // namespace Pack
