/*
 * Plays one long session of the game and saves eleven numbered pictures of it on the way. Its one
 * assertion is that the guide appears; the rest of its result is in the pictures. The steps form a
 * single chain: clicks name elements of sheets that earlier steps opened, and money, armour and
 * stage build up from picture to picture, so moving or dropping a step changes what follows.
 */
#include "battle/GameManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"
#include "framework/tables/battle/ChallengeReference.h"
#include "framework/tables/battle/DungeonReference.h"
#include "player/MainPlayer.h"
#include "player/items/ClientEquip.h"
#include "player/items/ItemManager.h"
#include "player/progress/ClientHammer.h"
#include "player/progress/ClientMission.h"
#include "support/ScreenTest.h"
#include "ui/screens/challenge/SheetDungeonHint.h"
#include "ui/screens/dialogs/SheetOffline.h"
#include "ui/screens/dialogs/SheetPrompt.h"
#include "ui/screens/dialogs/SheetShowAward.h"
#include "ui/screens/main/SheetMain.h"
using namespace Client;
struct Shots : ScreenTest {
    // Variants share these names, so a run with ZH or SMALL set writes to the same paths as a
    // plain one.
    void Shot(std::string n) { Engine::Graphics::Capture().SavePng("/tmp/hud/" + n + ".png"); }
};
TEST_F(Shots, All)
{
    m_Settings.display = Engine::Display::Offscreen;
    // The presence of the variable counts, not its value: an empty ZH selects Chinese too.
    if (getenv("ZH"))
        m_Settings.language = Engine::SystemLanguage::Chinese;
    if (getenv("SMALL")) {
        m_Settings.width = 1024;
        m_Settings.height = 768;
    }
    Launch();
    RunFor(3.5);
    Shot("1");
    Click("mainsheet/Dialog/mask/slip/knowbtn");
    // Stops the session if the guide is missing, because a later click goes to a button inside
    // SheetGuide.
    ASSERT_TRUE(RunUntil([] { return IsShown("SheetGuide"); }));
    RunFor(0.3);
    Shot("2");
    Machine().GetGuide().FinishGuide(GuideType::UseGiftBox);
    UnlockEverything();
    RunFor(0.3);
    Shot("3");
    Machine().AddItemToBag(ItemManager::CreateEquip(3, 1), true);
    RunFor(0.6);
    Shot("4");
    Click("SheetGuide/Panel/But");
    RunFor(0.3);
    Click("mainsheet/work/bb1");
    RunFor(.4);
    Shot("5");
    SkipTutorial();
    for (int i = 0; i < 10; i++)
        Machine().BagCreateEquip(6, 1);
    Machine().BagCreateEquip(1201, 1);
    Machine().SetMaxStageId(29);
    GameManager::Instance().CreateBattle(BattleField::Normal, 29, nullptr);
    Machine().AddMoney(23456);
    Machine().AddArmorLevel(80);
    RunFor(4);
    Machine().CurrentHammer()->Reset();
    Click("mainsheet/work/FightMode");
    Click("mainsheet/work/bb2");
    m_Hand.Hold(Element("mainsheet/upgrade/group2/Button"), 1);
    for (int i = 0; i < 5; i++)
        m_Hand.Click(Vector2(800, 350));
    Step(6);
    Shot("6");
    Machine().SelectWeaponKind(WeaponKind::N_WEAPON);
    Machine().BagCreateEquip(4, 1);
    RunFor(.5);
    Shot("7");
    Click("SheetPrompt/Panel/cancel");
    SheetOffline::OpenSheet()->Show(8);
    RunFor(.5);
    // An exception from the click is swallowed, so picture 8 and the steps after it are still
    // made.
    try {
        Click("sheetoffline/Panel/btn2");
    } catch (...) {
    }
    RunFor(.2);
    Shot("8");
    SheetDungeonHint::OpenSheet(0, nullptr, ChallengeReference::GetReference(2));
    RunFor(.5);
    Shot("9");
    Click("sheetdungeonhint/Panel/close");
    SheetShowAward::OpenSheet()->ShowAward(
        1200, {ItemManager::CreateEquip(16, 5), ItemManager::CreateEquip(22, 5), ItemManager::CreateEquip(1301, 1)},
        nullptr);
    RunFor(.5);
    Shot("10");
    Machine().SettleDamage(100000000, nullptr);
    RunFor(9);
    Shot("11");
}
