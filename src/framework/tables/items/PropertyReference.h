#pragma once

#include "framework/tables/CReferenceManager.h"

namespace Client {

// The icon of an item property; the id is its PropertyKind.
class PropertyReference : public CReferenceManager<PropertyReference> {
public:
    static constexpr std::string_view FileName = "property.txt";

    void ReadTxt(CArchiveRecord& ar) override;

    std::string Icon;
};

} // namespace Client
