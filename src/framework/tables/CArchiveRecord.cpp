/*
 * Every access ends in GetText, which checks the index. The Read methods step the cursor and then
 * use the matching Get method, so reads must follow the order of the columns.
 */
#include "framework/tables/CArchiveRecord.h"

#include "engine/core/text/Format.h"
#include "engine/core/text/Json.h"
#include "engine/core/text/Strings.h"

namespace Client {

const std::string& CArchiveRecord::GetText(int index) const
{
    if (index < 0 || index >= GetCount())
        throw Engine::DataError(Engine::Format("the line ends after column {0}", GetCount()));
    return m_Contents[index];
}

int CArchiveRecord::GetInt(int index) const
{
    return Engine::ParseInt(GetText(index)).value_or(0);
}

float CArchiveRecord::GetFloat(int index) const
{
    return Engine::ParseFloat(GetText(index)).value_or(0);
}

Vector2 CArchiveRecord::GetVector2(int index) const
{
    const auto parts = Engine::Split(GetText(index), '|');
    if (parts.size() < 2)
        return Vector2(0);
    return {Engine::ParseFloat(parts[0]).value_or(0), Engine::ParseFloat(parts[1]).value_or(0)};
}

std::string CArchiveRecord::ReadText(std::optional<std::string_view> nullStr)
{
    // The cursor moves before the check, so after a throw it stands on the lacking cell, and
    // ReferenceTable::ReadRow can name that column.
    const std::string& text = GetText(++m_SeekIndex);
    // An empty optional equals no string, so without `nullStr` even "0" is returned as text.
    return text == nullStr ? std::string() : text;
}

} // namespace Client
