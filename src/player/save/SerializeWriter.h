#pragma once

#include "player/save/IDataBase.h"
#include "player/save/SerializeBase.h"

#include <concepts>
#include <string>
#include <vector>

namespace Client {

class SerializeWriter : public SerializeBase {
public:
    SerializeWriter(DataVersion version, int instanceId);

    void WriteInt(int value);
    void WriteFloat(float value);
    void WriteString(const std::string& value);
    void WriteBool(bool value) { WriteInt(value ? 1 : 0); }

    // The count, then each element of a list of saved objects or of pointers to them.
    template <class Element>
    void WriteData(const std::vector<Element>& list)
    {
        WriteInt(static_cast<int>(list.size()));
        for (const Element& element : list) {
            if constexpr (std::derived_from<Element, IDataBase>)
                element.SaveData(*this);
            else
                element->SaveData(*this);
        }
    }

    // Puts the whole record on the device, in one transaction. False when the device refused it.
    bool Save();
    // Takes back a pass that could not finish, whose start the next flush would store with the end of the last
    // record. What the store holds apart from the record still waits for that flush.
    void Discard() const;
};

} // namespace Client
