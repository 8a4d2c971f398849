#pragma once

#include "framework/tables/CReferenceManager.h"

namespace Client {

// A name for a simulated player of the world ranking.
class SimNameReference : public CReferenceManager<SimNameReference> {
public:
    static constexpr std::string_view FileName = "name.txt";

    void ReadTxt(CArchiveRecord& ar) override;

    // One of the nation's names, or a made-up one when it has none.
    static std::string GetUserName(Nation nation);
    // Six random capitals.
    static std::string GetEngLishName();
    bool ContainNation(Nation nation) const;

    std::vector<int> Country; // the nations that it suits
    std::string UserName;
};

} // namespace Client
