/*
 * Reads a bullet's columns without CReference::ReadTxt, because the second column is Model; Name
 * is left empty.
 */
#include "framework/tables/battle/BulletReference.h"

namespace Client {

void BulletReference::ReadTxt(CArchiveRecord& ar)
{
    Id = ar.ReadInt();
    Model = ar.ReadText();
    ShotEffect = ar.ReadText(CArchiveRecord::None);
    FlyEffect = ar.ReadText();
    HitEffect = ar.ReadText();
    ExplodeEffect = ar.ReadText();
}

} // namespace Client
