#pragma once

#include "check/Catalog.h"
#include "check/Report.h"
#include "engine/core/text/Format.h"

#include <span>

namespace Engine {
class SceneObject;
}

namespace Check {

// What one row of a table expects to exist. As in the tables, an id of 0 or less and the names "" and "0" mean none.
class RowCheck {
public:
    RowCheck(std::string place, const Catalog& catalog, Report& report)
        : m_Place(std::move(place)), m_Catalog(catalog), m_Report(report)
    {}

    static bool IsNone(const std::string& name) { return name.empty() || name == "0"; }

    void Expect(bool holds, const std::string& fault) const;

    template <class Table>
    const Table* Row(int id) const
    {
        const Table* row = Table::GetReference(id);
        if (!row)
            Expect(false, Engine::Format("{0} has no row {1}", Table::FileName, id));
        return row;
    }

    template <class Table>
    void OptionalRow(int id) const
    {
        if (id > 0)
            Row<Table>(id);
    }

    template <class Table>
    void OptionalRows(std::span<const int> ids) const
    {
        for (const int id : ids)
            OptionalRow<Table>(id);
    }

    void Sprite(const std::string& atlas, const std::string& name) const;
    void Clip(const std::string& name) const;
    // The root of a template of the bundle "prefab/<bundle>", or null.
    const Engine::SceneObject* Prefab(const std::string& bundle, const std::string& name) const;
    // A template that is played and forgotten, so it must end itself.
    void Effect(const std::string& name, const std::string& bundle = "effects") const;

private:
    template <class T>
    std::shared_ptr<T> Require(const std::string& bundle, const std::string& name) const;

    std::string m_Place;
    const Catalog& m_Catalog;
    Report& m_Report;
};

} // namespace Check
