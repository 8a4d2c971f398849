#pragma once

#include "framework/tables/CReferenceManager.h"

namespace Client {

// The effects of one look of bullet.
class BulletReference : public CReferenceManager<BulletReference> {
public:
    static constexpr std::string_view FileName = "bullet_temp.txt";

    void ReadTxt(CArchiveRecord& ar) override;

    std::string Model;
    std::string ShotEffect;
    std::string FlyEffect; // also the name of its pool
    std::string HitEffect;
    std::string ExplodeEffect;
};

} // namespace Client
