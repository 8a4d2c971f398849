#pragma once

#include "player/save/IDataBase.h"
#include "player/save/SerializeBase.h"

#include <concepts>
#include <memory>
#include <string>
#include <vector>

namespace Client {

// An absent value reads as its default, so a new game needs no path of its own. A value of another kind than the read
// wants (a boolean is a whole number) throws a DataError.
class SerializeReader : public SerializeBase {
public:
    // Throws a DataError for a record of another version.
    explicit SerializeReader(int instanceId);

    int ReadInt(int defaultValue = 0);
    float ReadFloat(float defaultValue = 0);
    std::string ReadString(const std::string& defaultValue = {});
    // A flag is the whole number 1 or 0; any other number throws a DataError.
    bool ReadBool(bool defaultValue = false);
    // The length of a list. One that is negative, or more than the store holds values for, throws a DataError.
    int ReadCount();

    // Appends the stored elements to a list of saved objects, or of shared or unique pointers to them.
    template <class Element>
    void ReadData(std::vector<Element>& list)
    {
        const auto create = [] {
            if constexpr (std::derived_from<Element, IDataBase>)
                return Element();
            else
                return Element(new typename Element::element_type());
        };
        ReadData(list, create, [](Element&) {});
    }

    // The same, with elements made by `creator()` and passed to `init(element)` once they are read.
    template <class Element, class HCreator, class HInit>
    void ReadData(std::vector<Element>& list, HCreator creator, HInit init)
    {
        for (int left = ReadCount(); left > 0; --left) {
            Element element = creator();
            if constexpr (std::derived_from<Element, IDataBase>)
                element.ReadData(*this);
            else
                element->ReadData(*this);
            init(element);
            list.push_back(std::move(element));
        }
    }
};

} // namespace Client
