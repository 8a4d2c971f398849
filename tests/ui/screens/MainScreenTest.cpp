/*
 * Compares the main screen with the player's state: the tests change the state through Machine()
 * or the simulated hand, then read texts, fills, colours and visibility back by path. A replaced
 * table or language is set before the launch. Several tests bracket a waiting time with two
 * checks, one shortly before it ends and one shortly after, so their RunFor values belong together
 * and cannot be changed singly.
 */
#include "battle/GameManager.h"
#include "battle/roles/Monster.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/core/text/Strings.h"
#include "engine/render/Camera.h"
#include "framework/SoundManager.h"
#include "framework/tables/battle/RoleReference.h"
#include "framework/tables/rules/HammerReference.h"
#include "framework/tables/rules/MiscReference.h"
#include "player/MainPlayer.h"
#include "player/items/ClientWeapon.h"
#include "player/progress/ClientHammer.h"
#include "player/progress/ClientMission.h"
#include "player/progress/LevelData.h"
#include "support/ScreenTest.h"
#include "world/models/RoleModel.h"

using namespace Client;

namespace {

constexpr int BetterNormalWeapon = 4;
constexpr int SpareBody = 22;
constexpr int SparePet = 1201;
// A screen point where a click counts as a strike of the hammer.
constexpr Vector2 OpenGround{700, 400};

class MainScreen : public ScreenTest {
protected:
    void LaunchAsVeteran()
    {
        LaunchAtPeace();
        SkipTutorial();
        UnlockEverything();
    }

    static Engine::Color ColorAt(const std::string& path)
    {
        return Element(path)->GetComponent<Engine::Text>()->GetColor();
    }

    // Takes away a single item, even when the bag holds many with this id.
    static void RemoveOne(int equipId) { Machine().RemoveItemFromBag(Machine().BagFindEquip(equipId)); }
};

TEST_F(MainScreen, ShowsTheWayToTheBoss)
{
    LaunchAtPeace();
    const float width = Element("mainsheet/top/stage_progress/progress")->GetRectTransform()->Size().x;
    EXPECT_EQ(TextAt("mainsheet/top/stage/Text"), "1");
    // Stage 1 of 5 fills a fifth of the bar. The marker sits at the end of the fill but is
    // measured from the middle: 0.2 - 0.5 = -0.3 of the width.
    EXPECT_FLOAT_EQ(FillAt("mainsheet/top/stage_progress/progress"), 0.2f);
    EXPECT_NEAR(Element("mainsheet/top/stage_progress/xian")->LocalPosition().x, -0.3f * width, 0.01f);
    EXPECT_TRUE(HasBanner("4 KM"));

    // At the fifth stage the bar is full, the marker is hidden, and the banner names the boss in
    // place of a distance.
    GameManager::Instance().ToggleStage(5);
    EXPECT_FLOAT_EQ(FillAt("mainsheet/top/stage_progress/progress"), 1);
    EXPECT_FALSE(IsShown("mainsheet/top/stage_progress/xian"));
    EXPECT_TRUE(HasBanner("BOSS"));
}

TEST_F(MainScreen, OnlyAGainOfMoneyFloatsUp)
{
    LaunchAtPeace();
    // Joins all texts below the money display, the counter included, so a lone "0;" means that
    // nothing floats.
    const auto floating = [] {
        std::string texts;
        for (auto* text : Element("mainsheet/top/money")->GetSceneObject()->GetComponentsInChildren<Engine::Text>())
            texts += text->GetText() + ";";
        return texts;
    };
    Machine().SetMoney(0);
    EXPECT_EQ(floating(), "0;");
    Machine().AddMoney(23'456);
    // The counter shortens 23456 to 23.5K, while the floating text gives the gain in full.
    EXPECT_EQ(floating(), "23.5K;+23456;");
}

TEST_F(MainScreen, UpgradesByTapAndByHoldWhileTheGoldLasts)
{
    LaunchAsVeteran();
    const std::string attack = "mainsheet/upgrade/group2/";
    // Read from the screen, so that the test follows the price whatever the rules make it.
    const int price = Engine::ParseInt(TextAt(attack + "Cost/Text")).value();

    // One coin short: the level stays, the price turns red and the arrow is hidden.
    Machine().SetMoney(price - 1);
    Click(attack + "Button");
    EXPECT_EQ(Machine().LevelAttack().Level(), 1);
    EXPECT_EQ(ColorAt(attack + "Cost/Text"), Engine::Color::Red);
    EXPECT_FALSE(IsShown(attack + "Button/arr"));

    // The exact price is enough. The arrow must be back as soon as the money is set, with no frame
    // in between.
    Machine().SetMoney(price);
    EXPECT_TRUE(IsShown(attack + "Button/arr"));
    Click(attack + "Button");
    EXPECT_EQ(TextAt("mainsheet/upgrade/Check2/Level/Text"), "2");
    EXPECT_EQ(Machine().Money(), 0);

    Machine().SetMoney(1'000'000);
    Click("mainsheet/upgrade/Check1");
    EXPECT_FALSE(IsShown(attack + "Button"));
    // Half a second gives two repeats and the release a third step, from level 1 to 4. The second
    // that follows shows that nothing repeats once the finger is up.
    m_Hand.Hold(Element("mainsheet/upgrade/group1/Button"), 0.5);
    RunFor(1);
    EXPECT_EQ(Machine().LevelArmor().Level(), 4) << "two repeats and the release";
    EXPECT_EQ(Machine().LevelAttack().Level(), 2);
}

TEST_F(MainScreen, TheHighestLevelShowsItselfWithTheButtonOff)
{
    ReplaceTable("level_up.txt", "1 0 0 0 \n 2 0.5 0.75 0");
    LaunchAsVeteran();
    Machine().SetMoney(1'000);
    // Held long enough for several repeats, but only one level is left to buy, so the base cost is
    // paid once.
    m_Hand.Hold(Element("mainsheet/upgrade/group2/Button"), 1);

    EXPECT_EQ(Machine().Money(), 1'000 - MiscReference::UpgradeAttackBaseCost());
    EXPECT_EQ(TextAt("mainsheet/upgrade/Check2/Level/Text"), "2");
    // The 0.75 in the table's second row is a gain on top of the full value: 1 + 0.75 = 175%.
    EXPECT_EQ(TextAt("mainsheet/upgrade/group2/Value/Text"), "175%");
    EXPECT_FALSE(IsShown("mainsheet/upgrade/group2/Button/arr"));
}

TEST_F(MainScreen, AmmunitionButtonsUnlockSelectAndOfferTheWeaponList)
{
    LaunchAtPeace();
    // The button is still locked, so the click must leave the normal weapon selected.
    Click("mainsheet/work/bb2");
    EXPECT_EQ(Machine().CurrentWeaponKind(), WeaponKind::N_WEAPON);
    EXPECT_EQ(TextAt("mainsheet/work/bb1/Text"), "∞");

    UnlockEverything();
    for (const char* button : {"work/bb2", "work/bb4", "work/ArmorButton", "work/ChipButton", "TurntableButton"})
        EXPECT_FALSE(IsShown(std::string("mainsheet/") + button + "/lock")) << button;

    // Noted before the button is called up, to show later that repeated clicks do not shift it.
    const Vector3 restingPlace = Element("mainsheet/work/WeaponButton")->LocalPosition();
    Click("mainsheet/work/bb2");
    Click("mainsheet/work/bb2");
    EXPECT_EQ(Machine().CurrentWeaponKind(), WeaponKind::S_WEAPON);
    EXPECT_TRUE(IsShown("mainsheet/work/bb2/sel") && !IsShown("mainsheet/work/bb1/sel"));
    // Three seconds, a click and 4.5 more: the button is still there 7.5 seconds after the earlier
    // clicks, so the last click began the wait anew. It is gone 5.5 seconds after that click.
    RunFor(3);
    Click("mainsheet/work/bb2");
    RunFor(4.5);
    EXPECT_TRUE(IsShown("mainsheet/work/WeaponButton"));
    EXPECT_NEAR(Element("mainsheet/work/WeaponButton")->LocalPosition().y, restingPlace.y, 0.01f);
    RunFor(1);
    EXPECT_FALSE(IsShown("mainsheet/work/WeaponButton"));

    Machine().SetBulletCurValue(WeaponKind::S_WEAPON, 2);
    EXPECT_EQ(TextAt("mainsheet/work/bb2/Text"), "2");
    // The count is written for 2 but hidden at 1.
    Machine().SetBulletCurValue(WeaponKind::S_WEAPON, 1);
    EXPECT_FALSE(IsShown("mainsheet/work/bb2/Text"));
    Machine().SelectWeaponKind(WeaponKind::N_WEAPON);
    EXPECT_TRUE(IsShown("mainsheet/work/bb1/sel") && !IsShown("mainsheet/work/bb2/sel"));
}

TEST_F(MainScreen, ThePetButtonIsFullWhileEitherOfItsBagsIs)
{
    LaunchAsVeteran();
    // Gives the pet bag an item as well, so that the button has two bags to watch.
    Machine().BagCreateEquip(SparePet, 1);
    EXPECT_TRUE(IsShown("mainsheet/work/ArmorButton/new"));
    // The mark is checked before each body is added, so the last pass sees the bag one short of
    // full.
    while (!Machine().BagCheckEquipFull(EquipType::Body)) {
        EXPECT_FALSE(IsShown("mainsheet/work/ArmorButton/full"));
        ASSERT_TRUE(Machine().BagCreateEquip(SpareBody, 1));
    }
    // The pet was not what filled the button, so the mark stays until a body goes.
    RemoveOne(SparePet);
    EXPECT_TRUE(IsShown("mainsheet/work/ArmorButton/full"));
    RemoveOne(SpareBody);
    EXPECT_FALSE(IsShown("mainsheet/work/ArmorButton/full"));

    Click("mainsheet/work/ArmorButton");
    EXPECT_FALSE(IsShown("mainsheet/work/ArmorButton/new"));
}

TEST_F(MainScreen, OffersABetterWeaponButNotAnEqualOne)
{
    LaunchAsVeteran();
    Machine().BagCreateEquip(BetterNormalWeapon, 1);
    Click("SheetPrompt/Panel/confirm");
    EXPECT_EQ(Machine().GetWeapon()->Id(), BetterNormalWeapon);
    EXPECT_TRUE(IsShown("mainsheet/work/bb1/new"));

    // The same weapon again is no better than the one now equipped, so no prompt may appear.
    Machine().BagCreateEquip(BetterNormalWeapon, 1);
    EXPECT_FALSE(IsShown("SheetPrompt"));
}

TEST_F(MainScreen, ATouchPicksTheTargetOnlyOutsideTheAutomaticMode)
{
    LaunchAsVeteran();
    GameManager& game = GameManager::Instance();
    const auto spawnAt = [&](Vector2 screenPoint) {
        const RoleReference& row = *RoleReference::GetReference(101);
        const auto monster = Monster::Create(*game.CurrentStage(), row);
        // Turns the screen point into a place in the world, so that a click on the same point
        // meets the monster.
        const Vector2 place = Engine::Camera::Main()->ScreenToWorldPoint({screenPoint, 0});
        monster->CreateModel(row.ModelId, {place, 0}, "monster");
        // Enough health for both monsters to outlive the waits below.
        monster->SetHp(100'000, 100'000);
        return monster;
    };
    const Vector2 farPoint{1100, 300};
    const auto near = spawnAt({750, 300});
    const auto far = spawnAt(farPoint);
    Machine().SelectNewTarget(near.get());

    // In the automatic mode the touch must not take the aim off the near monster.
    m_Hand.Click(farPoint);
    EXPECT_EQ(Machine().AttackTarget(), near.get());
    for (const char* mode : {"Semi-auto", "Manual"}) {
        Click("mainsheet/work/FightMode");
        EXPECT_EQ(TextAt("mainsheet/work/FightMode/Text"), mode);
    }
    RunFor(6);
    m_Hand.Click(farPoint);
    EXPECT_EQ(Machine().AttackTarget(), far.get());

    // Six seconds before the touch and nine after it make fifteen without a return to Auto. Two
    // more bring it back, eleven after the touch.
    RunFor(9);
    EXPECT_EQ(TextAt("mainsheet/work/FightMode/Text"), "Manual") << "the touch started the wait afresh";
    RunFor(2);
    EXPECT_EQ(TextAt("mainsheet/work/FightMode/Text"), "Auto");
}

TEST_F(MainScreen, TheHammerPopupSumsUpABurst)
{
    LaunchAsVeteran();
    m_Hand.Click(OpenGround);
    EXPECT_FALSE(IsShown("mainsheet/hammer_crit"));

    // Begins a new burst: the two strikes below make "Combo 2", and the click above is not among
    // them.
    Machine().CurrentHammer()->Reset();
    for (int strike = 0; strike < 2; ++strike) {
        m_Hand.Click(OpenGround);
        RunFor(1.5);
    }
    EXPECT_TRUE(IsShown("mainsheet/hammer_crit"));
    EXPECT_EQ(TextAt("mainsheet/hammer_crit/hit/Text"), "Combo 2");
    EXPECT_EQ(TextAt("mainsheet/hammer_crit/damage"),
              std::to_string(2 * Machine().CurrentHammer()->HammerRef()->DamagePoint));
    // The popup was still up 1.5 seconds after the last strike and must be gone by 2.5.
    RunFor(1);
    EXPECT_FALSE(IsShown("mainsheet/hammer_crit"));
}

TEST_F(MainScreen, TheDialogueTypesWholeCharactersAndCanBeSkipped)
{
    m_Settings.language = Engine::SystemLanguage::Chinese;
    ReplaceTable("world_view.txt", "1 黑尔 1 commander 0 一二三四五 0 100");
    Launch();
    RunFor(1.5);
    // Each of these characters takes three bytes in UTF-8, so a text cut by bytes could end inside
    // one.
    EXPECT_EQ(TextAt("mainsheet/Dialog/Text"), "一二");
    RunFor(1.6);
    EXPECT_EQ(TextAt("mainsheet/Dialog/Text"), "一二三四五");
    // Monsters wait for the dialogue, even when its text is complete; once it is skipped they come
    // within a second.
    EXPECT_EQ(GameManager::Instance().GetRoleCount(RoleCamp::MonsterCamp), 0);

    Click("mainsheet/Dialog/mask/slip/knowbtn");
    EXPECT_FALSE(IsShown("mainsheet/Dialog"));
    EXPECT_TRUE(RunUntil([] { return GameManager::Instance().GetRoleCount(RoleCamp::MonsterCamp) > 0; }, 1));
}

TEST_F(MainScreen, TheMissionWidgetFollowsTheListOfMissions)
{
    ReplaceTable("task.txt", "1 0 20 0 0 0 0 0 0 1 1 Twenty 1 \n 2 5 0 0 0 0 0 201 0 1 1 Hunt 1");
    LaunchAsVeteran();
    // Seven of twenty kills: the text reads 7/20 and the bar 0.35.
    Machine().ExecuteMission(MissionKind::KillMonster, 7);
    EXPECT_EQ(TextAt("mainsheet/mission/item/prop/Text"), "7/20");
    EXPECT_FLOAT_EQ(FillAt("mainsheet/mission/item/prop"), 0.35f);
    EXPECT_FALSE(IsShown("mainsheet/mission/item/UI_icon_baoxiang"));

    // The next mission moves up into the widget and starts from its own progress, not from the
    // 0.35 of the one before.
    Machine().RemoveMisstion(Machine().GetFirstMission());
    EXPECT_EQ(TextAt("mainsheet/mission/item/tips"), "Hunt");
    EXPECT_FLOAT_EQ(FillAt("mainsheet/mission/item/prop"), 0);
    // A single kill of monster 201 completes this mission, which fills the bar and shows the
    // chest.
    Machine().ExecuteMission(MissionKind::KillMonsterId, 201);
    EXPECT_FLOAT_EQ(FillAt("mainsheet/mission/item/prop"), 1);
    EXPECT_TRUE(IsShown("mainsheet/mission/item/UI_icon_baoxiang"));

    // With the list empty the whole widget disappears.
    Machine().RemoveMisstion(Machine().GetFirstMission());
    EXPECT_FALSE(IsShown("mainsheet/mission"));
}

TEST_F(MainScreen, MutingAndQuittingAreRememberedByTheNextRun)
{
    LaunchAtPeace();
    Click("mainsheet/setting/sound");
    EXPECT_FALSE(Framework::SoundManager::Instance().MusicSwitch());

    Click("mainsheet/setting/quit");
    Click("SheetPrompt/Panel/cancel");
    EXPECT_FALSE(Engine::Application::IsQuitting());
    Click("mainsheet/setting/quit");
    // Changed while the prompt is already open, so the next run must find the state as it was at
    // the confirmation.
    Machine().SetMoney(4'321);
    Click("SheetPrompt/Panel/confirm");
    EXPECT_TRUE(Engine::Application::IsQuitting());

    LaunchAtPeace();
    EXPECT_EQ(TextAt("mainsheet/top/money/Text"), "4321");
    // The muted state came back with the save: the sound button is hidden, and its counterpart
    // turns both sound and music on again.
    EXPECT_FALSE(IsShown("mainsheet/setting/sound"));
    Click("mainsheet/setting/mute");
    EXPECT_TRUE(Framework::SoundManager::Instance().SoundSwitch() && Framework::SoundManager::Instance().MusicSwitch());
}

} // namespace
