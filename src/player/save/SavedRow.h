#pragma once

#include <algorithm>
#include <vector>

#include "framework/Log.h"
#include "player/save/SerializeReader.h"

namespace Client {

// Reads a row's id. The tables may have changed since the save: a row that is gone gives null and a warning, and the
// caller reads the rest of its entry, so that the record stays aligned, before the entry is dropped.
template <class Row>
const Row* ReadSavedRow(SerializeReader& reader)
{
    const int id = reader.ReadInt();
    const Row* row = Row::GetReference(id);
    if (!row)
        Framework::Log::ShowWarning("The save names row {0} of {1}, which is gone; the entry is dropped", id,
                                    Row::FileName);
    return row;
}

// Lays out a saved list of one entry a row as the table is now, in table order. Each row keeps its saved entry, found
// through `rowOf(entry)`; a row that the save lacks, because a later package added it, gets `makeNew(row)` wherever it
// stands in the table. Entries of rows that are gone, and any second entry of a row, are left out.
template <class Row, class Entry, class RowOf, class MakeNew>
std::vector<Entry> FollowTable(const std::vector<Entry>& saved, RowOf rowOf, MakeNew makeNew)
{
    std::vector<Entry> entries;
    for (const Row* row : Row::Values()) {
        const auto entry = std::ranges::find(saved, row, rowOf);
        entries.push_back(entry != saved.end() ? *entry : makeNew(row));
    }
    return entries;
}

} // namespace Client
