/*
 * Fills a table from text, XML or single rows and writes it back. A new row is first owned by
 * m_Owned, and Enter then lists it in m_ById and m_Rows, which must always hold the same rows.
 * Removing and clearing touch only those two, so pointers handed out earlier stay valid. Loading
 * adds to the rows already present: to load the same table again, call Clear first, or its ids
 * clash.
 */
#include "framework/tables/ReferenceTable.h"

#include "battle/GameManager.h"
#include "engine/core/Files.h"
#include "engine/core/text/Format.h"
#include "engine/core/text/Json.h"
#include "engine/services/Xml.h"
#include "framework/tables/CArchiveReader.h"
#include "framework/tables/CArchiveWriter.h"

#include <algorithm>
#include <cxxabi.h>

namespace Client {

namespace {

constexpr std::string_view XmlRoot = "Reference";

// "Role" for Client::RoleReference.
std::string ElementName(const std::type_info& rowClass)
{
    // __cxa_demangle returns a buffer from malloc, which must go back through std::free, or null
    // on failure, when the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(rowClass.name(), nullptr, nullptr, nullptr), std::free);
    std::string_view name = demangled ? demangled.get() : rowClass.name();
    if (const auto scope = name.rfind(':'); scope != name.npos)
        name.remove_prefix(scope + 1);
    // "Client::RoleReference" is cut to "RoleReference" after the last colon and then to "Role". A
    // name without "Reference" stays whole, since rfind gives npos.
    return std::string(name.substr(0, name.rfind(XmlRoot)));
}

} // namespace

GameLanguage ReferenceTable::CurrentLanguage()
{
    return GameManager::Instance().Language();
}

void ReferenceTable::Load(GameLanguage language, std::string_view resName)
{
    const std::string file = CArchiveReader::RelativePath(language, resName);
    const CArchiveReader reader(language, resName,
                                [&](CArchiveRecord& record, int line) { ReadRow(record, file, line); });
    UpdateIdRange();
}

void ReferenceTable::LoadText(std::string_view text, std::string_view resName)
{
    CArchiveReader().Open(text, [&](CArchiveRecord& record, int line) { ReadRow(record, resName, line); });
    UpdateIdRange();
}

void ReferenceTable::Save(std::string_view path, std::span<const std::string> titles) const
{
    CArchiveWriter writer(path);
    for (const std::string& title : titles)
        writer.WriteText(title);
    // Ends the title line even when there are no titles, because the text form of a table has that
    // line before its rows.
    writer.WriteEndLine();
    for (const CReference* row : m_Rows) {
        row->WriteTxt(writer);
        writer.WriteEndLine();
    }
    writer.Close();
}

void ReferenceTable::ParseXml(const Engine::XmlElement& root)
{
    // Another root leaves the table as it is, without an error; children without an "Id" are
    // skipped likewise.
    if (root.name != XmlRoot)
        return;
    for (const auto& element : root.children) {
        if (const auto* idText = element.Attribute("Id")) {
            const int id = CReference::ParseInt(*idText);
            CReference& row = Own(m_MakeRow());
            row.ReadXml(element, id);
            Enter(id, row);
        }
    }
}

void ReferenceTable::SaveXml(const std::string& path, const std::type_info& rowClass) const
{
    Engine::XmlElement root{.name = std::string(XmlRoot)};
    const std::string elementName = ElementName(rowClass);
    for (const CReference* row : m_Rows)
        row->WriteXml(root.AddChild(elementName));
    Engine::Files::Write(path, root.ToDocument());
}

const CReference* ReferenceTable::Get(int id) const
{
    const auto found = m_ById.find(id);
    // A row with a negative id can be entered and appears in Rows(), but is not found here.
    return id < 0 || found == m_ById.end() ? nullptr : found->second;
}

void ReferenceTable::Add(std::unique_ptr<CReference> row)
{
    const CReference& owned = Own(std::move(row));
    Enter(owned.Id, owned);
    UpdateIdRange();
}

void ReferenceTable::Remove(int id)
{
    // The extracted node still holds the row's pointer, which tells what to erase from m_Rows. For
    // an unknown id the node is empty and no row goes.
    if (const auto entry = m_ById.extract(id))
        std::erase(m_Rows, entry.mapped());
    UpdateIdRange();
}

void ReferenceTable::Clear()
{
    m_Rows.clear();
    m_ById.clear();
    m_MinId = m_MaxId = 0;
}

void ReferenceTable::ReadRow(CArchiveRecord& record, std::string_view file, int lineNumber)
{
    try {
        CReference& row = Own(m_MakeRow());
        row.ReadTxt(record);
        // What can go wrong from here on lies in the first column.
        record.ResetSeek();
        Enter(row.Id, row);
    } catch (const Engine::DataError& error) {
        // The cursor counts from 0 and columns from 1: a failure at cell 3 is reported as column
        // 4. After ResetSeek the cursor is -1, which max raises to 0, giving column 1.
        const int column = std::max(record.GetSeekIndex(), 0) + 1;
        throw Engine::DataError(
            Engine::Format("{0}, line {1}, column {2}: {3}", file, lineNumber, column, error.what()));
    }
}

CReference& ReferenceTable::Own(std::unique_ptr<CReference> row)
{
    // The reference outlives any growth of m_Owned, as only the unique_ptr moves and not the row.
    return *m_Owned.emplace_back(std::move(row));
}

void ReferenceTable::Enter(int id, const CReference& row)
{
    // A duplicate throws before m_Rows is touched, and emplace leaves the first row with that id
    // in place.
    if (!m_ById.emplace(id, &row).second)
        throw Engine::DataError(Engine::Format("the id {0} is used twice", id));
    m_Rows.push_back(&row);
}

void ReferenceTable::UpdateIdRange()
{
    // std::ranges::minmax must not be given an empty range.
    if (m_Rows.empty())
        return;
    const auto [lowest, highest] = std::ranges::minmax(m_Rows, {}, &CReference::Id);
    m_MinId = lowest->Id;
    m_MaxId = highest->Id;
}

} // namespace Client
