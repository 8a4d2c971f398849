/*
 * Launches the game from a prepared data folder: it loads the reference tables, closes the loading
 * screen, hands the transform of "DropGroup" to DropEffect and starts the game. Nothing is caught
 * here, so an exception in one step skips the steps after it and reaches the caller, where
 * InitManager turns it into a failed start.
 */
#include "framework/startup/Halvek.h"

#include "battle/GameManager.h"
#include "battle/passives/PassiveSkillReference.h"
#include "engine/scene/SceneObject.h"
#include "framework/startup/UISheetLoading.h"
#include "framework/tables/battle/AudioReference.h"
#include "framework/tables/battle/BulletReference.h"
#include "framework/tables/battle/ChallengeReference.h"
#include "framework/tables/battle/DungeonReference.h"
#include "framework/tables/battle/ModelReference.h"
#include "framework/tables/battle/RoleReference.h"
#include "framework/tables/battle/SkillReference.h"
#include "framework/tables/battle/StageReference.h"
#include "framework/tables/items/BoxReference.h"
#include "framework/tables/items/ChipReference.h"
#include "framework/tables/items/DropReference.h"
#include "framework/tables/items/EquipReference.h"
#include "framework/tables/items/PropertyReference.h"
#include "framework/tables/items/QualityReference.h"
#include "framework/tables/items/SellReference.h"
#include "framework/tables/items/UpgradeReference.h"
#include "framework/tables/rules/HammerReference.h"
#include "framework/tables/rules/LotteryReference.h"
#include "framework/tables/rules/MiscReference.h"
#include "framework/tables/rules/MissionReference.h"
#include "framework/tables/rules/OfflineRewardReference.h"
#include "framework/tables/rules/SimNameReference.h"
#include "player/progress/UnlockFunctionReference.h"
#include "world/drops/DropEffect.h"

#include <stdexcept>

namespace Client::Halvek {

namespace {

template <class... Rows>
void LoadTables()
{
    (Rows::LoadArchiveTxt(Rows::FileName), ...);
}

} // namespace

void Go()
{
    PreloadReference();
    // Closed after the tables, so an open screen stays up while they load. Without an open screen
    // this does nothing.
    Framework::UISheetLoading::CloseSheet();

    const auto* dropGroup = Engine::SceneObject::Find("DropGroup");
    if (!dropGroup)
        throw std::runtime_error("The scene has no object \"DropGroup\"");
    DropEffect::Init(dropGroup->GetTransform());
    GameManager::Instance().StartGame();
}

void PreloadReference()
{
    // A table added here needs a FileName and a static LoadArchiveTxt that accepts it.
    LoadTables<BulletReference, RoleReference, SkillReference, StageReference, EquipReference, ModelReference,
               UpgradeReference, ChipReference, PassiveSkillReference, MiscReference, BoxReference, MissionReference,
               PropertyReference, AudioReference, DropReference, QualityReference, ChallengeReference,
               UnlockFunctionReference, OfflineRewardReference, SellReference, SimNameReference, DungeonReference,
               HammerReference, LotteryReference>();
}

} // namespace Client::Halvek
