#pragma once

#include "engine/core/math/Math.h"
#include "framework/tables/CArchiveRecord.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
struct XmlElement;
}

namespace Client {

class CArchiveReader;
class CArchiveWriter;

// One row of a data table.
class CReference {
public:
    virtual ~CReference() = default;

    // Each of these handles `Id` and `Name`. The loader calls the record's, which every row class overrides.
    virtual void ReadTxt(CArchiveRecord& ar);
    virtual void ReadFromReader(CArchiveReader& ar);
    virtual void WriteTitle(CArchiveWriter&) const {}
    virtual void WriteTxt(CArchiveWriter& aw) const;
    virtual void ReadXml(const Engine::XmlElement& element, int id);
    virtual void WriteXml(Engine::XmlElement& element) const;

    // What is no number, the empty text too, throws a DataError.
    static int ParseInt(std::string_view text);
    static float ParseFloat(std::string_view text);
    static std::vector<std::string> ParseStrings(std::string_view text, char separator = '|');
    static std::vector<int> ParseInts(std::string_view text, char separator = '|');
    static std::vector<float> ParseFloats(std::string_view text, char separator = '|');
    // Zero when the list is too short.
    static Vector2 ParseVector2(std::string_view text, char separator = '|');
    static Vector3 ParseVector3(std::string_view text, char separator = '|');

    int Id = 0;
    int Version = 0;
    std::string Name;

protected:
    // The items of a list cell that are themselves groups of at least `size` numbers: "1,2|3,4".
    static std::vector<std::vector<int>> ParseGroups(std::string_view text, std::size_t size);
    // A list of one value is that stage; a longer one the range from its first value to its second.
    static bool InRange(const std::vector<int>& range, int stageId);
};

} // namespace Client
