#pragma once

#include "engine/core/Routine.h"
#include "engine/core/RunLocal.h"
#include "framework/tables/ReferenceTable.h"

#include <typeinfo>

namespace Engine {
class Sprite;
}

namespace Client {

// The base of a row class T, and its table: `RoleReference::GetReference(7)`. Rows live for the run.
template <class T>
class CReferenceManager : public CReference {
public:
    // From the data folder. A DataError names file, line and column.
    static void LoadArchiveTxt(GameLanguage language, std::string_view resName) { s_Table->Load(language, resName); }
    static void LoadArchiveTxt(std::string_view resName) { LoadArchiveTxt(ReferenceTable::CurrentLanguage(), resName); }
    // From the text of a table, title line first.
    static void LoadText(std::string_view text) { s_Table->LoadText(text, T::FileName); }

    static Engine::Routine LoadReferenceTxt(GameLanguage language, std::string path)
    {
        LoadArchiveTxt(language, path);
        co_await Engine::NextFrame();
    }

    // Null for a negative id or one that the table lacks.
    static const T* GetReference(int id) { return static_cast<const T*>(s_Table->Get(id)); }
    static const T* GetMinReference() { return GetReference(MinId()); }
    static const T* GetMaxReference() { return GetReference(MaxId()); }
    static int MinId() { return s_Table->MinId(); }
    static int MaxId() { return s_Table->MaxId(); }
    static int Count() { return static_cast<int>(s_Table->Rows().size()); }

    // The first row, in table order, for which `predicate(const T&)` holds.
    template <class Predicate>
    static const T* Find(Predicate predicate)
    {
        for (const CReference* row : s_Table->Rows())
            if (predicate(static_cast<const T&>(*row)))
                return static_cast<const T*>(row);
        return nullptr;
    }

    template <class Predicate>
    static std::vector<const T*> FindAll(Predicate predicate)
    {
        std::vector<const T*> rows;
        ForEach([&](int, const T& row) {
            if (predicate(row))
                rows.push_back(&row);
        });
        return rows;
    }

    // Calls `callback(int id, const T&)` in table order.
    template <class Callback>
    static void ForEach(Callback callback)
    {
        for (const CReference* row : s_Table->Rows())
            callback(row->Id, static_cast<const T&>(*row));
    }

    static std::vector<const T*> Values()
    {
        return FindAll([](const T&) { return true; });
    }

    static std::vector<int> Keys()
    {
        std::vector<int> ids;
        ForEach([&](int id, const T&) { ids.push_back(id); });
        return ids;
    }

    // Throws for an id that the table has.
    static void AddReference(T row) { s_Table->Add(std::make_unique<T>(std::move(row))); }
    static void RemoveReference(int id) { s_Table->Remove(id); }
    static void Clear() { s_Table->Clear(); }

    // The forms that editing tools use.
    static void SaveArchiveTxt(std::string_view path, std::span<const std::string> titles)
    {
        s_Table->Save(path, titles);
    }

    static void ParseXml(const Engine::XmlElement& root) { s_Table->ParseXml(root); }
    static void SaveReferenceXml(const std::string& path) { s_Table->SaveXml(path, typeid(T)); }
    static void LoadReferenceXmlByFileName(std::string_view) {}

private:
    struct Table : ReferenceTable {
        Table() : ReferenceTable([]() -> std::unique_ptr<CReference> { return std::make_unique<T>(); }) {}
    };

    static inline Engine::RunLocal<Table> s_Table;
};

} // namespace Client
