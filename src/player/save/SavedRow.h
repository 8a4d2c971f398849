#pragma once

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

} // namespace Client
