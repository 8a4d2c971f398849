/*
 * Reads the base class's columns, then the icon name.
 */
#include "framework/tables/items/PropertyReference.h"

namespace Client {

void PropertyReference::ReadTxt(CArchiveRecord& ar)
{
    CReference::ReadTxt(ar);
    Icon = ar.ReadText();
}

} // namespace Client
