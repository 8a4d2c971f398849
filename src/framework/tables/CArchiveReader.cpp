/*
 * Splits a tab-separated table into rows of cells and gives access to them by position, by id and
 * title, or one after another. Parse fills m_Content, passes the data lines to the callback and
 * sets the cursor for the Read methods. The title line sets the width that the cell numbers are
 * based on.
 */
#include "framework/tables/CArchiveReader.h"

#include "engine/core/text/Strings.h"
#include "framework/tables/CReference.h"
#include "framework/util/Util.h"

#include <algorithm>

namespace Client {

CArchiveReader::CArchiveReader(GameLanguage language, std::string_view resName, const OnRecord& onRecord)
{
    Open(Framework::Util::ReadFile(Framework::Util::DataPath() + RelativePath(language, resName)), onRecord);
}

std::string CArchiveReader::RelativePath(GameLanguage language, std::string_view resName)
{
    return std::string(language == GameLanguage::Chinese ? "chinese_reference/" : "english_reference/").append(resName);
}

void CArchiveReader::Open(std::string_view text, const OnRecord& onRecord)
{
    m_Content.clear();
    Parse(text, onRecord);
}

void CArchiveReader::Parse(std::string_view text, const OnRecord& onRecord)
{
    for (const std::string& line : Framework::CodeUtility::SplitLines(text)) {
        // The line is stored before the callback runs, so GetLineCount() is already its number: 1
        // for the titles, 2 for the first data line.
        CArchiveRecord record(m_Content.emplace_back(Engine::Split(line, '\t')));
        if (onRecord && GetLineCount() > 1)
            onRecord(record, GetLineCount());
    }
    // Skips the titles: with 3 of them, the first read takes cell 3, which is row 1, column 0.
    m_SeekIndex = GetFieldCount();
}

std::string CArchiveReader::GetDataByRowAndCol(int row, int column) const
{
    if (row < 0 || row >= GetLineCount() || column < 0 || column >= GetFieldCount())
        return {};
    const auto& cells = m_Content[row];
    // A line may have fewer cells than there are titles; the absent ones read as empty.
    return column < std::ssize(cells) ? cells[column] : std::string();
}

std::string CArchiveReader::GetDataByIdAndName(int id, std::string_view title) const
{
    const std::string idText = std::to_string(id);
    for (int row = 1; row < GetLineCount(); ++row) {
        // Compared as text, so "007" does not match id 7. Of several rows with the same id, the
        // first is used.
        if (m_Content[row].front() == idText) {
            const auto& titles = m_Content.front();
            // An unknown title gives the column just past the last one, which GetDataByRowAndCol
            // answers with the empty text.
            return GetDataByRowAndCol(row, static_cast<int>(std::ranges::find(titles, title) - titles.begin()));
        }
    }
    return {};
}

std::string CArchiveReader::GetText(int index) const
{
    const int fields = GetFieldCount();
    // With 3 fields, index 7 is row 2, column 1. The check for 0 keeps an empty table from
    // dividing by zero.
    return fields == 0 ? std::string() : GetDataByRowAndCol(index / fields, index % fields);
}

int CArchiveReader::GetInt(int index) const
{
    return CReference::ParseInt(GetText(index));
}

float CArchiveReader::GetFloat(int index) const
{
    return CReference::ParseFloat(GetText(index));
}

std::string CArchiveReader::ReadText()
{
    // The cursor moves on even when the cell is empty, "null" or past the end, so later reads stay
    // in step with the columns.
    std::string text = GetText(m_SeekIndex++);
    return text == "null" ? std::string() : text;
}

int CArchiveReader::ReadInt()
{
    return Engine::ParseInt(ReadText()).value_or(0);
}

float CArchiveReader::ReadFloat()
{
    return Engine::ParseFloat(ReadText()).value_or(0);
}

} // namespace Client
