/*
 * Fills a row from its record, whose values must come in the order read here.
 */
#include "player/progress/UnlockFunctionReference.h"

namespace Client {

void UnlockFunctionReference::ReadTxt(CArchiveRecord& record)
{
    Id = record.ReadInt();
    Mode = record.ReadInt();
    FinishStageCount = record.ReadInt();
    KillMonsterId = record.ReadInt();
    FunctionKind = record.ReadInt();
}

} // namespace Client
