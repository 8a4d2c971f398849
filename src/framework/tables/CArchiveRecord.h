#pragma once

#include "engine/core/math/Math.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Client {

// A cursor over the cells of one data line, which it borrows. A number that does not parse reads as 0; a cell
// that the line lacks throws a DataError.
class CArchiveRecord {
public:
    // What the tables write for "no text".
    static constexpr std::string_view None = "0";

    explicit CArchiveRecord(std::span<const std::string> content) : m_Contents(content) {}

    int GetCount() const { return static_cast<int>(m_Contents.size()); }
    // The cell read last; -1 before the first.
    int GetSeekIndex() const { return m_SeekIndex; }
    void ResetSeek() { m_SeekIndex = -1; }

    const std::string& GetText(int index) const;
    int GetInt(int index) const;
    float GetFloat(int index) const;
    Vector2 GetVector2(int index) const;

    int ReadInt() { return GetInt(++m_SeekIndex); }
    float ReadFloat() { return GetFloat(++m_SeekIndex); }
    bool ReadBool() { return ReadInt() != 0; }
    Vector2 ReadVector2() { return GetVector2(++m_SeekIndex); }
    // Empty when the cell is exactly `nullStr`.
    std::string ReadText(std::optional<std::string_view> nullStr = {});

    template <class Enum>
    Enum ReadEnum()
    {
        return static_cast<Enum>(ReadInt());
    }

private:
    std::span<const std::string> m_Contents;
    int m_SeekIndex = -1;
};

} // namespace Client
