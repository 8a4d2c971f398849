#pragma once

#include "framework/enums/GameEnums.h"
#include "framework/tables/CArchiveRecord.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Client {

// A table's text, split into lines and at tabs into cells. The first line holds the titles.
class CArchiveReader {
public:
    // Gets each data line with its number in the file, so 2 first.
    using OnRecord = std::function<void(CArchiveRecord& record, int lineNumber)>;

    CArchiveReader() = default;
    // Reads the table from the language's folder in the data folder.
    CArchiveReader(GameLanguage language, std::string_view resName, const OnRecord& onRecord = {});

    // "english_reference/role.txt"
    static std::string RelativePath(GameLanguage language, std::string_view resName);

    void Open(std::string_view text, const OnRecord& onRecord = {});
    void Close() { m_Content.clear(); }
    void Dispose() { Close(); }

    int GetLineCount() const { return static_cast<int>(m_Content.size()); }
    int GetFieldCount() const { return m_Content.empty() ? 0 : static_cast<int>(m_Content.front().size()); }
    int GetValueCount() const { return GetLineCount() * GetFieldCount(); }
    int GetSeekIndex() const { return m_SeekIndex; }

    // Row 0 is the titles. Both give the empty text where there is no cell.
    std::string GetDataByRowAndCol(int row, int column) const;
    std::string GetDataByIdAndName(int id, std::string_view title) const;

    // By the cell's number, counted line by line. A cell that is no number throws a DataError.
    std::string GetText(int index) const;
    int GetInt(int index) const;
    float GetFloat(int index) const;

    // The next cell, from the first data line on. "null" is the empty text, and what is no number is 0.
    std::string ReadText();
    int ReadInt();
    float ReadFloat();

private:
    void Parse(std::string_view text, const OnRecord& onRecord);

    std::vector<std::vector<std::string>> m_Content;
    int m_SeekIndex = 0;
};

} // namespace Client
