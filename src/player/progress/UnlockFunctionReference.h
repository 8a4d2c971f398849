/*
 * Describes a table row that ties a function to the condition opening it, with raw numbers read as
 * enums by the getters.
 */
#pragma once

#include "framework/tables/CReferenceManager.h"

namespace Client {

// Numbered from 1, so a row's default Mode of 0 matches neither.
enum class UnlockMode { FinishStage = 1, KillMonsterId };

// Numbered from 0: a table value of 4 means InlayButton, and a new entry before it would shift
// that.
enum class UnlockFuncKind { PetButton, SBullet, HBullet, LBullet, InlayButton, AddPetHole, AddChipHole, Lottery, Null };

// One function of the game, and what opens it.
class UnlockFunctionReference : public CReferenceManager<UnlockFunctionReference> {
public:
    static constexpr std::string_view FileName = "openfunction.txt";

    void ReadTxt(CArchiveRecord& record) override;

    UnlockFuncKind GetUnlockKind() const { return static_cast<UnlockFuncKind>(FunctionKind); }
    UnlockMode GetUnlockMode() const { return static_cast<UnlockMode>(Mode); }

    int Mode = 0;
    int FinishStageCount = 0;
    int KillMonsterId = 0;
    int FunctionKind = 0;
};

} // namespace Client
