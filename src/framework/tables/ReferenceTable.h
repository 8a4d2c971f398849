#pragma once

#include "framework/enums/GameEnums.h"
#include "framework/tables/CReference.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Client {

// The rows of one table, whatever their class; CReferenceManager is its typed face. A row that was removed stays
// alive with the table, because the game keeps plain pointers to rows.
class ReferenceTable {
public:
    using Factory = std::unique_ptr<CReference> (*)();

    explicit ReferenceTable(Factory makeRow) : m_MakeRow(makeRow) {}

    // A DataError names file, line and column.
    void Load(GameLanguage language, std::string_view resName);
    void LoadText(std::string_view text, std::string_view resName);
    void Save(std::string_view path, std::span<const std::string> titles) const;
    void ParseXml(const Engine::XmlElement& root);
    void SaveXml(const std::string& path, const std::type_info& rowClass) const;

    const CReference* Get(int id) const;
    const std::vector<const CReference*>& Rows() const { return m_Rows; }
    int MinId() const { return m_MinId; }
    int MaxId() const { return m_MaxId; }

    void Add(std::unique_ptr<CReference> row);
    void Remove(int id);
    void Clear();

    static GameLanguage CurrentLanguage();

private:
    void ReadRow(CArchiveRecord& record, std::string_view file, int lineNumber);
    CReference& Own(std::unique_ptr<CReference> row);
    void Enter(int id, const CReference& row);
    void UpdateIdRange();

    Factory m_MakeRow;
    std::vector<std::unique_ptr<CReference>> m_Owned;
    std::vector<const CReference*> m_Rows; // in the order of the file
    std::unordered_map<int, const CReference*> m_ById;
    int m_MinId = 0;
    int m_MaxId = 0;
};

} // namespace Client
