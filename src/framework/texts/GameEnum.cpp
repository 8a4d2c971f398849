/*
 * Cuts the signature at its last ']' and searches backwards for ':' or ')' to isolate an
 * enumerator's name.
 */
#include "framework/texts/GameEnum.h"

namespace Client::GameEnum::Detail {

std::string_view IdentifierIn(std::string_view signature)
{
    signature.remove_suffix(signature.size() - signature.rfind(']'));
    const auto start = signature.find_last_of(":)");
    return signature[start] == ':' ? signature.substr(start + 1) : std::string_view();
}

} // namespace Client::GameEnum::Detail
