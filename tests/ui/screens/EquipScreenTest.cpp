/*
 * Plays through the equipment screen in a launched game: listing, wearing, selling, switching
 * kinds, and the tutorial that guides the player there. Items are put straight into the bag, the
 * screen is opened through the main screen's buttons, and results are read both from the scene and
 * from the player's machine. Rows are found by an item's unique id, which links the two sides.
 * Further tests measure draw calls and text sizes with the same helpers.
 */
#include "engine/render/Graphics.h"
#include "framework/texts/GameText.h"
#include "player/MainPlayer.h"
#include "player/items/ClientWeapon.h"
#include "player/items/ItemManager.h"
#include "support/ScreenTest.h"
#include "ui/screens/equip/GuiEquipInfoParts.h"
#include "ui/screens/equip/SheetEquip.h"

using namespace Client;

namespace {

// Rows of the equipment table.
constexpr int RivetGun = 1, TwinRepeater = 2, Gatling = 4, Scattergun = 5;
constexpr int Strider = 21, Bulwark = 22, Tempest = 23;
constexpr int Spark = 1101, Hound = 1201, Tortoise = 1401;

const std::string List = "sheetequip/Panel/Scroll View/Viewport/Content";
const std::string Tabs = "sheetequip/Panel/ToggleGroup";
const std::string Info = "sheetequip/Info";
const std::string WearButton = Info + "/EquipBtn";
const std::string SellButton = Info + "/sellBtn";
// A click here closes the item details if they are open, otherwise the screen itself.
const Vector2 BlankSpace{1150, 350};

class EquipScreen : public ScreenTest {
protected:
    // Each call launches anew, so settings such as the language have to be changed beforehand.
    // Tests that need the tutorial's mask and locks pass true.
    void Start(bool hasTutorial = false)
    {
        LaunchAtPeace();
        UnlockEverything();
        if (!hasTutorial)
            SkipTutorial();
    }

    // Past the tutorial; the offer of a better weapon is turned down.
    std::shared_ptr<ClientEquip> Give(int id, int level = 1)
    {
        // The caller shares ownership with the bag, so the item can still be asked about after it
        // has been sold.
        std::shared_ptr<ClientEquip> equip = ItemManager::CreateEquip(id, level);
        EXPECT_TRUE(Machine().BagAddEquip(equip));
        SheetManager::CloseSheet(SheetType::Prompt);
        return equip;
    }

    // The pause lets a screen or the item details settle before the next click or check.
    void ClickAndWait(const std::string& path)
    {
        Click(path);
        RunFor(0.4);
    }

    // The ammunition button comes first because it selects the kind of weapon that the list will
    // show.
    void OpenWeapons(const std::string& ammunition = "bb1")
    {
        ClickAndWait("mainsheet/work/" + ammunition);
        ClickAndWait("mainsheet/work/WeaponButton");
    }

    void OpenPets() { ClickAndWait("mainsheet/work/ArmorButton"); }

    // The name comes from the unique id rather than the table row, so several items of one model
    // stay distinct.
    static std::string Row(const ClientItem& item) { return List + "/" + std::to_string(item.UniqueId()); }
    static bool IsMarkedWorn(const ClientItem& item) { return IsShown(Row(item) + "/equiped"); }
    // A button that is off can still be visible, so this asks something other than IsShown.
    static bool IsOn(const std::string& button)
    {
        return Element(button)->GetComponent<Engine::Button>()->Interactable();
    }

    static std::vector<std::string> ListedNames()
    {
        std::vector<std::string> names;
        // The children are read in their order under the list, which the tests take as the
        // displayed order. Inactive rows are left out.
        for (const Engine::Transform* row : Element(List)->Children())
            if (row->GetSceneObject()->ActiveSelf())
                names.push_back(TextAt(List + "/" + row->Name() + "/Name"));
        return names;
    }
};

using Names = std::vector<std::string>;

TEST_F(EquipScreen, ListsTheSelectedKindBestFirstAndWearsWhatIsChosen)
{
    Start();
    const ClientEquip& first = *Machine().GetWeapon();
    Give(TwinRepeater);
    const auto gatling = Give(Gatling, 7);
    Give(Scattergun);
    Give(Bulwark);
    OpenWeapons();
    // The scattergun is of another kind and Bulwark is a body, so neither appears here.
    EXPECT_EQ(ListedNames(), (Names{"Gatling", "Twin Repeater", "Rivet Gun"}));

    ClickAndWait(Row(first));
    // The weapon being worn cannot be put on again.
    EXPECT_FALSE(IsOn(WearButton));
    ClickAndWait(Row(*gatling));
    EXPECT_TRUE(IsShown(Row(*gatling) + "/selected") && !IsShown(Row(first) + "/selected"));
    EXPECT_EQ(TextAt(Info + "/title/level/Text"), "Lv.7");
    // The screen shows whole numbers, so the attack value is rounded to the nearest one.
    EXPECT_EQ(TextAt(Info + "/property/Scroll View/Viewport/Content/0/Value"),
              std::to_string(std::lround(gatling->GetAttackBasePoint())));
    EXPECT_EQ(TextAt(Info + "/passive/Scroll View/Viewport/Content/2/Text"),
              gatling->PSList().GetPassiveSkill(2)->GetFormatText());

    Click(WearButton);
    EXPECT_EQ(Machine().GetWeapon(), gatling.get());
    EXPECT_TRUE(IsMarkedWorn(*gatling) && !IsMarkedWorn(first));
    EXPECT_FALSE(IsShown(Info));

    // What arrives goes to the end, if it belongs in this list.
    Give(Gatling);
    Give(Scattergun);
    // The new Gatling stands last although it would sort higher: an open list is added to, not
    // sorted again, so rows do not move under the player's finger.
    EXPECT_EQ(ListedNames(), (Names{"Gatling", "Twin Repeater", "Rivet Gun", "Gatling"}));
}

TEST_F(EquipScreen, HoldsTheWeaponKindUntilItClosesOrAnotherKindIsClicked)
{
    Start();
    const ClientEquip* scattergun = Machine().BagFindEquip(Scattergun);
    OpenWeapons();
    EXPECT_TRUE(Machine().IsWeaponKindLocked());

    // Changing the kind with the screen open replaces it by a new one. The old screen gives up its
    // lock as it closes, and this must not release the lock its successor has just taken.
    ClickAndWait("mainsheet/work/bb2");
    EXPECT_EQ(ListedNames(), Names{"Scattergun"});
    EXPECT_TRUE(Machine().IsWeaponKindLocked()) << "the screen that closed took its successor's lock";
    EXPECT_FALSE(IsShown("mainsheet/work/WeaponButton"));

    ClickAndWait(Row(*scattergun));
    m_Hand.Click(BlankSpace);
    // The first click on blank space closes only the details, the second closes the screen and
    // with it the lock.
    EXPECT_TRUE(SheetEquip::GetSheet() && !IsShown(Info));
    m_Hand.Click(BlankSpace);
    EXPECT_FALSE(SheetEquip::GetSheet());
    EXPECT_FALSE(Machine().IsWeaponKindLocked());
}

TEST_F(EquipScreen, SellsAtOnceAsksForWhatIsPreciousAndKeepsWhatIsWorn)
{
    Start();
    const ClientEquip& worn = *Machine().GetWeapon();
    const auto plain = Give(TwinRepeater), orange = Give(Gatling), pet = Give(Spark);
    OpenWeapons();
    // Pressing sell either sells at once, opens a prompt or does nothing, so the prompt is left to
    // the caller.
    const auto sell = [&](const ClientItem& item) {
        ClickAndWait(Row(item));
        ClickAndWait(SellButton);
    };

    const int money = Machine().Money();
    sell(worn);
    // For the worn weapon nothing happens: it stays in the bag, its details stay open and the
    // money is unchanged.
    EXPECT_TRUE(Machine().IsInBag(&worn) && IsShown(Info));
    EXPECT_EQ(Machine().Money(), money);

    sell(*plain);
    EXPECT_GT(Machine().Money(), money);
    // After a sale the item is gone from the bag, its row from the list and its details from view.
    EXPECT_FALSE(Machine().IsInBag(plain.get()) || IsShown(Row(*plain)) || IsShown(Info));

    sell(*orange);
    // Turning the prompt down must leave the item as it was, so that the same steps work a second
    // time.
    Click("SheetPrompt/Panel/cancel");
    EXPECT_TRUE(Machine().IsInBag(orange.get()));
    sell(*orange);
    Click("SheetPrompt/Panel/confirm");
    EXPECT_EQ(ListedNames(), Names{"Rivet Gun"});

    OpenPets();
    sell(*pet);
    // While the prompt is open the pet still belongs to the player. Selling the last one brings up
    // the sign for an empty list.
    EXPECT_TRUE(Machine().IsInBag(pet.get()));
    Click("SheetPrompt/Panel/confirm");
    EXPECT_TRUE(IsShown("sheetequip/Panel/empty"));
}

TEST_F(EquipScreen, PetsFightAndRestAndBodiesAreWornUnderTheirTab)
{
    Start();
    const auto hound = Give(Hound), bulwark = Give(Bulwark);
    OpenPets();
    EXPECT_EQ(ListedNames(), Names{"Hound"});
    // The first round sends the pet out, the second calls it back with the same button.
    for (const bool fights : {true, false}) {
        ClickAndWait(Row(*hound));
        // The label is read before the click and names the state the click will bring about.
        EXPECT_EQ(TextAt(WearButton + "/Text"), GameText::GetPetStatusText(fights));
        ClickAndWait(WearButton);
        // The flag is compared as a number, so one pet is expected to fight in the first round and
        // none in the second.
        EXPECT_EQ(Machine().GetFightPetCount(), fights);
        EXPECT_EQ(IsMarkedWorn(*hound), fights);
        EXPECT_EQ(TextAt(Tabs + "/Toggle2/Label"), fights ? "Pet 1/4" : "Pet 0/4");
    }

    Click(Tabs + "/Toggle1");
    // The tabs share one list, so the pet's row has to go when the bodies are shown.
    EXPECT_FALSE(IsShown(Row(*hound)));
    ClickAndWait(Row(*bulwark));
    EXPECT_EQ(TextAt(WearButton + "/Text"), "Equip");
    Click(WearButton);
    EXPECT_TRUE(bulwark->IsWear() && IsMarkedWorn(*bulwark));
}

TEST_F(EquipScreen, OpensOnTheWornItemOfALongList)
{
    Start();
    const ClientEquip& worn = *Machine().GetWeapon();
    const auto best = Give(Gatling, 9);
    // The level 9 Gatling sorts to the top and the worn starting gun below eight repeaters, so the
    // two ends of the list do not fit into view together.
    for (int level = 1; level <= 8; ++level)
        Give(TwinRepeater, level);
    OpenWeapons();
    // CanHit is used because a row scrolled out of the viewport still exists but cannot be reached
    // by the pointer.
    EXPECT_TRUE(PointerDriver::CanHit(Element(Row(worn))));
    EXPECT_FALSE(PointerDriver::CanHit(Element(Row(*best))));
}

TEST_F(EquipScreen, APetsPassiveShowsTheIconOfTheWordAfterItsPercentage)
{
    struct Case {
        std::string text, shown, icon;
    };
    // The text is cut after the percent sign and the word behind it becomes an icon. "Pets +5%
    // attack" turns into "Pets +5%" with atticon. Without a percentage the text stays whole and
    // gets no icon, while a percentage with nothing behind it gets armicon.
    const std::pair<Engine::SystemLanguage, std::vector<Case>> languages[] = {
        {Engine::SystemLanguage::English,
         {{"Pets +5% attack", "Pets +5%", "atticon"},
          {"Pets +5% armor", "Pets +5%", "armicon"},
          {"Brave", "Brave", ""}}},
        {Engine::SystemLanguage::Chinese,
         {{"装置+5%攻击", "装置+5%", "atticon"}, {"装置+5%装甲", "装置+5%", "armicon"}, {"+5%", "+5%", "armicon"}}}};
    for (const auto& [language, cases] : languages) {
        m_Settings.language = language;
        Start();
        // The pet is needed only to bring up a passive row. The row is then wrapped again so that
        // it can be given any text.
        const auto pet = Give(Spark);
        OpenPets();
        Click(Row(*pet));
        const std::string path = Info + "/passive/Scroll View/Viewport/Content/0";
        const auto row = Gui::GuiControl::CreateWindow<GuiEquipInfoPassiveViewGroup::PassiveItem>(Element(path));
        for (const auto& [text, shown, icon] : cases) {
            row->Show(*pet, text, Engine::Color::White);
            EXPECT_EQ(TextAt(path + "/Text"), shown);
            // Both icons are checked each time, since the row is reused and the one from the
            // previous case must be switched off.
            for (const std::string name : {"atticon", "armicon"})
                EXPECT_EQ(IsShown(path + "/" + name), name == icon) << text;
        }
    }
}

// The mask leaves no way to scroll or to change tabs.
TEST_F(EquipScreen, TheTutorialReachesItsItemAtTheEndOfAFullList)
{
    Start(true);
    // Eight rounds add 24 items of three types, which push the starting models handed out below to
    // the far end of their lists.
    for (int level = 1; level <= 8; ++level) {
        Give(Gatling, level);
        Give(Tempest, level);
        Give(Tortoise);
    }
    Machine().WearEquip(Gatling);
    Machine().WearEquip(Tempest);

    for (const int id : {RivetGun, Strider, Spark}) {
        const std::shared_ptr<ClientEquip> equip = ItemManager::CreateEquip(id, 1);
        Machine().AddItemToBag(equip, false);
        RunFor(0.4);
        ClickAndWait("SheetGuide/Panel/But");
        // Body and pet open through the same button. As the mask blocks the tabs, the screen
        // itself must choose the right one and scroll to the item.
        id == RivetGun ? OpenWeapons() : OpenPets();
        EXPECT_FALSE(PointerDriver::CanHit("Canvas/sheetequip/Panel/CloseBtn"));
        ClickAndWait(Row(*equip));
        // The mask lets through the item and the wear button but not selling or closing, so the
        // player cannot lose the item the step needs.
        EXPECT_FALSE(PointerDriver::CanHit(Element(SellButton)));
        Click(WearButton);
        // Wearing the item has to complete its tutorial step as well, or the mask would stay.
        EXPECT_TRUE(equip->IsWear() && Machine().GetGuide().IsFinish(Guide::GetGuideType(equip.get()))) << id;
    }
}

TEST_F(EquipScreen, FollowsTheWeaponKindOnceTheTutorialHasLiftedTheLock)
{
    Start(true);
    OpenWeapons("bb2");
    // The screen opened while the tutorial was running. Ending the step lifts the lock on the
    // weapon kind, so the kind can now change while the list is open.
    Machine().GetGuide().FinishGuide(GuideType::UseWeapon);
    ASSERT_TRUE(Machine().SelectWeaponKind(WeaponKind::N_WEAPON));
    // The list must switch from the scattergun to the other kind without being reopened.
    EXPECT_EQ(ListedNames(), Names{"Rivet Gun"});
}

TEST_F(EquipScreen, OverABossFightTheFrameTakesFewDrawCalls)
{
    constexpr int BossStage = 10;
    constexpr int DrawCallBudget = 60;
    Start();
    // Filling the bag gives the list as many weapon rows as the game allows, the heaviest case for
    // drawing.
    while (!Machine().BagCheckEquipFull(WeaponKind::N_WEAPON))
        Give(Gatling);
    Machine().WearEquip(Gatling);
    for (const int pet : {Spark, Hound, Tortoise})
        Machine().WearEquip(Give(pet).get());
    Machine().SetArmorLevel(60, true);
    Machine().SetStageId(BossStage);
    // The next launch reads the saved state, so stage, equipment and pets must be stored before
    // it.
    Machine().SaveData();

    // The frame must really be drawn for its calls to be counted, and this display does so without
    // a window.
    m_Settings.display = Engine::Display::Offscreen;
    Launch();
    RunFor(12);
    OpenWeapons();
    ClickAndWait(Row(*Machine().GetWeapon()));
    Engine::Graphics::Capture();
    // If the fight had moved to another stage, the count would belong to a different scene.
    EXPECT_EQ(Machine().StageId(), BossStage);
    EXPECT_LE(Engine::Graphics::LastFrame().drawCalls, DrawCallBudget);
}

TEST_F(EquipScreen, EveryItemsTextsFitInBothLanguages)
{
    constexpr int WeaponRows = 16;
    for (const auto language : {Engine::SystemLanguage::English, Engine::SystemLanguage::Chinese}) {
        m_Settings.language = language;
        Start();
        std::vector ids{Strider, Bulwark, Tempest, Spark, Hound, Tortoise};
        // The weapon rows are numbered from 1 without a gap, so a new weapon needs a higher count
        // here to be covered.
        for (int id = 1; id <= WeaponRows; ++id)
            ids.push_back(id);
        for (const int id : ids) {
            const auto equip = Give(id);
            // The list shows only the selected kind, so the weapon's kind has to be chosen before
            // the screen opens.
            if (equip->GetEquipType() == EquipType::Weapon)
                Machine().SelectWeaponKind(equip->GetWeaponKind());
            // The details are opened directly, with no row as their source, which avoids scrolling
            // to each item.
            SheetEquip::OpenSheet(equip->GetEquipType())->ShowInfo(nullptr, equip.get());
            RunFor(0.4);
            ExpectTextsFit("sheetequip");
            // Closing the screen and stepping once lets the next item start with a new one, free
            // of the previous texts.
            SheetEquip::CloseSheet();
            Step();
        }
    }
}

} // namespace
