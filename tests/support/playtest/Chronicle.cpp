/*
 * Turns the game's events into short lines of news and passes them to `onNews`. `Attach`
 * subscribes to the player and the battle, while `Observe` looks over the monsters present, for
 * which no event is used here. What has been told is remembered by its text and monsters by their
 * role id, and both memories outlast a new `Attach`.
 */
#include "support/playtest/Chronicle.h"

#include "battle/Battle.h"
#include "battle/GameManager.h"
#include "engine/core/text/Format.h"
#include "framework/tables/battle/RoleReference.h"
#include "player/MainPlayer.h"
#include "player/items/ClientItem.h"
#include "player/progress/ClientChallenge.h"

using namespace Client;
using Engine::Format;

namespace {

// In the order of `UnlockFuncKind`.
constexpr const char* FunctionNames[] = {"pets",  "S ammunition",  "H ammunition", "L ammunition",
                                         "inlay", "a pet's place", "a chip hole",  "the wheel"};

} // namespace

void Chronicle::Attach()
{
    MainPlayer& machine = *MainPlayer::Instance();
    GameManager& game = GameManager::Instance();
    // Drops the connections of the launch before, so that nothing is handled twice.
    m_Connections.Clear();
    m_Connections += machine.onUnlockFunction.Connect([this](UnlockFunction::ClientFunc* function) {
        // The kind is the index into the names, so the two must keep the same order. This news
        // skips `Note` and is passed on at each event.
        onNews(Format("unlocked {0}", FunctionNames[static_cast<int>(function->FuncKind())]));
    });
    m_Connections += machine.onObtainItem.Connect([this](ClientItem* item) { Note("found " + item->GetName()); });
    m_Connections += machine.onRoleDie.Connect([this](Role&) { Note("first death"); });
    m_Connections += machine.onMoneyChanged.Connect([this](MainPlayer*, int change) {
        // Only money going down counts, as a sign that something was bought.
        if (change < 0)
            Note("first upgrade");
    });
    m_Connections += game.onRemoveRole.Connect([this](GameManager&, Role& role) {
        // A role can be removed without having died, so both are checked.
        if (role.IsBoss() && role.IsDead())
            Note("beat " + role.RoleRef()->Name);
    });
    m_Connections += game.onStageEnd.Connect([this](Battle& battle, Stage&) {
        // A battle without a dungeon has no challenge, hence the null check.
        if (const ClientChallenge* challenge = battle.GetDungeon(); challenge && challenge->IsCompleted())
            Note(Format("won challenge {0}", challenge->Id()));
    });
}

void Chronicle::Observe()
{
    for (const auto& monster : GameManager::Instance().GetRoles(RoleCamp::MonsterCamp))
        if (m_MonstersMet.insert(monster->RoleId()).second)
            onNews(Format("met {0}{1}", monster->IsBoss() ? "the boss " : "", monster->RoleRef()->Name));
}

void Chronicle::Note(const std::string& news)
{
    // The text itself is the key: "first death" is told once, while challenges 1 and 2 give
    // different texts and are both told.
    if (m_Told.insert(news).second)
        onNews(news);
}
