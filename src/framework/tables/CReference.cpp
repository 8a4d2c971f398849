/*
 * Handles the two base columns, Id and then Name, for the text, reader and XML forms of a row, and
 * supplies the parsers that row classes use on list cells. The record's own numeric reads turn a
 * bad number into 0, whereas these parsers throw a DataError. While a text table loads,
 * ReferenceTable::ReadRow catches that error and adds file, line and column.
 */
#include "framework/tables/CReference.h"

#include "engine/core/text/Format.h"
#include "engine/core/text/Json.h"
#include "engine/core/text/Strings.h"
#include "engine/services/Xml.h"
#include "framework/tables/CArchiveReader.h"
#include "framework/tables/CArchiveWriter.h"

namespace Client {

namespace {

template <class Number>
Number Require(std::optional<Number> number, std::string_view text)
{
    if (!number)
        throw Engine::DataError(Engine::Format("\"{0}\" is not a number", text));
    return *number;
}

// Number follows from the parser passed in: with ParseInt, "3|5" gives the ints 3 and 5. The first
// bad item throws, so no partial list is returned.
template <class Number>
std::vector<Number> ParseList(std::string_view text, char separator, Number (&parse)(std::string_view))
{
    std::vector<Number> numbers;
    for (const std::string& item : Engine::Split(text, separator))
        numbers.push_back(parse(item));
    return numbers;
}

} // namespace

void CReference::ReadTxt(CArchiveRecord& ar)
{
    Id = ar.ReadInt();
    Name = ar.ReadText();
}

void CReference::ReadFromReader(CArchiveReader& ar)
{
    Id = ar.ReadInt();
    Name = ar.ReadText();
}

void CReference::WriteTxt(CArchiveWriter& aw) const
{
    aw.WriteInt(Id);
    aw.WriteText(Name);
}

void CReference::ReadXml(const Engine::XmlElement& element, int id)
{
    // The caller has parsed the id already. Without a "Name" attribute, Name keeps its value.
    Id = id;
    if (const auto* name = element.Attribute("Name"))
        Name = *name;
}

void CReference::WriteXml(Engine::XmlElement& element) const
{
    element.SetAttribute("Id", std::to_string(Id));
    element.SetAttribute("Name", Name);
}

int CReference::ParseInt(std::string_view text)
{
    return Require(Engine::ParseInt(text), text);
}

float CReference::ParseFloat(std::string_view text)
{
    return Require(Engine::ParseFloat(text), text);
}

std::vector<std::string> CReference::ParseStrings(std::string_view text, char separator)
{
    return Engine::Split(text, separator);
}

std::vector<int> CReference::ParseInts(std::string_view text, char separator)
{
    return ParseList(text, separator, ParseInt);
}

std::vector<float> CReference::ParseFloats(std::string_view text, char separator)
{
    return ParseList(text, separator, ParseFloat);
}

Vector2 CReference::ParseVector2(std::string_view text, char separator)
{
    const auto values = ParseFloats(text, separator);
    // Only a short list gives zero: "5" becomes (0, 0), while "5|x" has thrown in ParseFloats
    // before the size is looked at. Values after the second are ignored.
    return values.size() < 2 ? Vector2(0) : Vector2(values[0], values[1]);
}

Vector3 CReference::ParseVector3(std::string_view text, char separator)
{
    const auto values = ParseFloats(text, separator);
    return values.size() < 3 ? Vector3(0) : Vector3(values[0], values[1], values[2]);
}

std::vector<std::vector<int>> CReference::ParseGroups(std::string_view text, std::size_t size)
{
    std::vector<std::vector<int>> groups;
    // With a `size` of 2, "1,2|3" throws at "3", but "1,2,9" is kept with all three numbers.
    for (const std::string& item : ParseStrings(text))
        if (groups.emplace_back(ParseInts(item, ',')).size() < size)
            throw Engine::DataError(Engine::Format("\"{0}\" has fewer than {1} numbers", item, size));
    return groups;
}

bool CReference::InRange(const std::vector<int>& range, int stageId)
{
    // {5} holds for stage 5 alone and {5, 9} for 5 to 9, both ends included. An empty list holds
    // for no stage.
    return !range.empty() && range[0] <= stageId && stageId <= range[range.size() > 1 ? 1 : 0];
}

} // namespace Client
