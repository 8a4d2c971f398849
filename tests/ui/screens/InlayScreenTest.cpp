/*
 * Plays the chip screen through simulated clicks and drags, then compares what the player owns
 * with what the screen shows. A test launches the game, hands out chips and opens the sheet; after
 * that it acts on scene paths built from the constants and from Cell and Hole. ExpectHoles ties
 * the two sides together, since it reads the player's holes and the icons drawn for them in one
 * pass. The full bag, locked holes, swaps, the sale prompt, the tutorial and the fit of long texts
 * each get a test of their own.
 */
#include "engine/canvas/graphics/Text.h"
#include "framework/texts/GameText.h"
#include "player/MainPlayer.h"
#include "support/ScreenTest.h"
#include "ui/screens/inlay/SheetInlay.h"

using namespace Client;

namespace {

constexpr double LongPressSeconds = 0.4;

// Every Cell path begins with this text and no Hole path does; Drag relies on that to tell where a
// chip comes from.
const std::string Bag = "SheetInlay/Panel/righttop/Scroll View/Viewport";
const std::string Details = "SheetInlay/Panel/bottom";
const std::string MoveButton = Details + "/equipBtn";
const std::string SellButton = Details + "/sellBtn";

class InlayScreen : public ScreenTest {
protected:
    using Chip = std::shared_ptr<ClientChip>;
    using Holes = std::array<const ClientChip*, HoleGroup::HoleCount>;

    // The hole limit is set last, so that openHoles has the final word over whatever the unlocking
    // did.
    void Start(int openHoles)
    {
        LaunchAtPeace();
        UnlockEverything();
        SkipTutorial();
        Machine().SetChipMaxHole(openHoles);
    }

    // Fails the test if the bag refuses the chip. The returned pointer keeps the chip alive, so
    // its cell path can still be built after it has been installed or sold.
    static Chip Give(int quality, int level = 1)
    {
        Chip chip = ClientChip::CreateChip(level, ChipType::Normal, quality);
        EXPECT_TRUE(Machine().BagAddChip(chip));
        return chip;
    }

    void Open()
    {
        Click("mainsheet/work/ChipButton");
        RunFor(0.3);
    }

    void Drag(const std::string& from, const std::string& to)
    {
        // A chip in the bag is taken up by a long press, one in a hole at once.
        m_Hand.Drag(Element(from + "/icon"), Element(to), from.starts_with(Bag) ? LongPressSeconds : 0);
        Step();
        // The dragged icon has to be gone a frame later, whether the drop was accepted or not.
        EXPECT_FALSE(Element("dragIcon"));
    }

    static std::string Cell(const Chip& chip) { return Bag + "/Content/" + std::to_string(chip->UniqueId()); }
    // Counts from one, while HolePart counts from zero: Hole(1) shows HolePart::Part1.
    static std::string Hole(int number) { return "SheetInlay/Panel/lefttop/hole" + std::to_string(number); }
    static std::string Count() { return TextAt(Details + "/count/Text"); }
    // CountOf(3) is "<color=#dffa5d>3</color>/20". The limit is written out, so these tests need
    // BagChipMaxCount to be 20.
    static std::string CountOf(int chips) { return "<color=#dffa5d>" + std::to_string(chips) + "</color>/20"; }
    static bool IsOn(const std::string& button)
    {
        return Element(button)->GetComponent<Engine::Button>()->Interactable();
    }

    static std::vector<std::string> Lines()
    {
        std::vector<std::string> lines;
        const Engine::SceneObject* view = Element(Details + "/Scroll View")->GetSceneObject();
        for (const Engine::Text* line : view->GetComponentsInChildren<Engine::Text>())
            lines.push_back(line->GetText());
        return lines;
    }

    // In the player's holes and on the screen.
    static void ExpectHoles(const Holes& chips)
    {
        // The index goes up inside the first check: part 0 is read from the player, then "hole1"
        // from the screen. Entries left out of the braces are null, so a short list also demands
        // that the remaining holes are empty.
        for (int index = 0; const ClientChip* chip : chips) {
            EXPECT_EQ(Machine().GetHoleChip(static_cast<HolePart>(index++)), chip);
            EXPECT_EQ(Element(Hole(index) + "/icon")->GetComponent<Engine::Image>()->GetSprite(),
                      chip ? chip->GetIconSprite() : nullptr)
                << "hole " << index;
        }
    }
};

TEST_F(InlayScreen, ChipsAreDraggedInAcrossAndOut)
{
    Start(3);
    const Chip green = Give(1), blue = Give(2), purple = Give(3);
    Open();

    Drag(Cell(green), Hole(1));
    Drag(Cell(blue), Hole(2));
    ExpectHoles({green.get(), blue.get()});
    EXPECT_EQ(Count(), CountOf(1));

    // The first drag swaps the two chips; the second moves blue on into the free hole 3 and leaves
    // hole 1 empty.
    Drag(Hole(1), Hole(2));
    Drag(Hole(1), Hole(3));
    ExpectHoles({nullptr, green.get(), blue.get()});

    // Dropping on a filled hole installs the newcomer and sends the old chip back to the bag.
    Drag(Cell(purple), Hole(2));
    ExpectHoles({nullptr, purple.get(), blue.get()});
    EXPECT_TRUE(IsShown(Cell(green)) && !IsShown(Cell(purple)));

    // On the bag's bare floor, and on a chip that lies in it.
    Drag(Hole(2), Bag);
    Drag(Hole(3), Cell(green));
    ExpectHoles({});
    EXPECT_EQ(Count(), CountOf(3));
}

TEST_F(InlayScreen, DragsThatLeadNowhereMoveNothing)
{
    Start(2);
    const Chip installed = Give(1), spare = Give(2);
    Machine().SetupHoleChip(HolePart::Part1, installed.get());
    Open();

    // Only two holes are open, so 3 and 4 refuse a chip. The others are a drop back into the bag,
    // a drag out of an empty hole, and a drop on the sheet itself.
    const std::pair<std::string, std::string> drags[] = {
        {Cell(spare), Hole(3)}, {Cell(spare), Bag}, {Hole(1), Hole(4)}, {Hole(2), Hole(1)}, {Hole(1), "SheetInlay"}};
    for (const auto& [from, to] : drags) {
        SCOPED_TRACE(from + " to " + to);
        Drag(from, to);
        ExpectHoles({installed.get()});
    }
    Click(Hole(3));
    EXPECT_FALSE(IsShown(Hole(3) + "/sel"));
}

TEST_F(InlayScreen, AFullBagTakesNoChipBackButStillSwaps)
{
    Start(1);
    const Chip installed = Give(1);
    Machine().SetupHoleChip(HolePart::Part1, installed.get());
    Chip last;
    while (Machine().BagGetChipCount() < MainPlayer::BagChipMaxCount)
        last = Give(2);
    Open();
    // Taken once and read again after the sale, so the count must keep the same Text object while
    // it is refreshed.
    const Engine::Text& count = *Element(Details + "/count/Text")->GetComponent<Engine::Text>();
    EXPECT_EQ(count.GetColor(), Engine::Color::Red);

    Drag(Hole(1), Bag);
    ExpectHoles({installed.get()});
    // A swap needs no spare place: one chip leaves the bag as another enters, and the count stays
    // at 20.
    Drag(Cell(last), Hole(1));
    ExpectHoles({last.get()});
    EXPECT_EQ(Count(), CountOf(20));

    Click(Cell(installed));
    Click(SellButton);
    EXPECT_EQ(Count(), CountOf(19));
    EXPECT_EQ(count.GetColor(), Engine::Color::White);
}

TEST_F(InlayScreen, TheButtonInstallsIntoTheFirstFreeHoleAndTakesDown)
{
    Start(2);
    const Chip chips[] = {Give(1), Give(2), Give(3)};
    Open();
    // Three chips for two holes: the third press of Install changes nothing. Each pass starts with
    // both buttons off, as an install clears the selection.
    for (const Chip& chip : chips) {
        EXPECT_FALSE(IsOn(MoveButton) || IsOn(SellButton));
        Click(Cell(chip));
        EXPECT_EQ(TextAt(MoveButton + "/Text"), "Install");
        Click(MoveButton);
    }
    ExpectHoles({chips[0].get(), chips[1].get()});

    Click(Hole(1));
    EXPECT_EQ(TextAt(MoveButton + "/Text"), "Take down");
    EXPECT_FALSE(IsOn(SellButton));
    Click(MoveButton);
    ExpectHoles({nullptr, chips[1].get()});
    EXPECT_TRUE(IsShown(Cell(chips[0])));
}

TEST_F(InlayScreen, TheDetailsStayWithTheSelectionWhileOtherChipsMove)
{
    Start(2);
    const Chip chosen = Give(1), other = Give(2);
    // Drops the properties the chip was created with, so that the expected lines are known
    // exactly.
    chosen->ClearProperty();
    chosen->AddProperty(PropertyKind::Stability, 5);
    chosen->AddProperty(PropertyKind::WeaponDamage, 0.05f);
    chosen->AddProperty(PropertyKind::WeaponDamage, 0.12f);
    Machine().SetupHoleChip(HolePart::Part1, chosen.get());
    Open();

    Click(Hole(1));
    Drag(Cell(other), Hole(2));
    const std::string stability = Engine::Format(GameText::GetPropertyDisplayString(PropertyKind::Stability), 5.f);
    // Shares are shown as percentages, 0.05 as 5 and 0.12 as 12, while stability keeps its plain
    // 5. Two properties of one kind stay two lines and are not summed.
    EXPECT_EQ(Lines(), (std::vector<std::string>{stability, "Weapon Damage Up 5", "Weapon Damage Up 12"}));

    // The selected hole 1 now holds the other chip, and the details name that one.
    Drag(Hole(2), Hole(1));
    EXPECT_EQ(TextAt(Details + "/name"), other->GetName());
}

TEST_F(InlayScreen, OnlyAnOrangeChipAsksBeforeItIsSold)
{
    Start(1);
    const Chip purple = Give(3), orange = Give(4);
    Open();
    const int money = Machine().Money();
    Click(Cell(purple));
    Click(SellButton);
    EXPECT_GT(Machine().Money(), money);
    // A sale clears the selection, which empties the details and switches the button off.
    EXPECT_TRUE(Lines().empty() && !IsOn(SellButton));

    Click(Cell(orange));
    Click(SellButton);
    RunFor(0.3);
    // The orange chip is still in the bag while the prompt waits; only the confirmation removes
    // it.
    EXPECT_EQ(Count(), CountOf(1));
    Click("SheetPrompt/Panel/confirm");
    EXPECT_EQ(Count(), CountOf(0));
}

TEST_F(InlayScreen, TheTutorialRingsItsChipAndAnUnlockOpensAHoleMeanwhile)
{
    LaunchAtPeace();
    // The first kill opens the chip button and one hole.
    constexpr int FirstMonster = 101;
    Machine().GetUnlockFunction().Execute(UnlockMode::KillMonsterId, FirstMonster);
    // The guided chip is neither the first in the bag nor the better one, so the ring cannot be
    // found by order or quality.
    const Chip older = Give(2), guided = ClientChip::CreateChip(1, ChipType::Normal, 1);
    Machine().AddItemToBag(guided, false);
    RunFor(0.4);
    Click("SheetGuide/Panel/But");
    Open();
    EXPECT_TRUE(Machine().GetGuide().IsFinish(GuideType::UseChip));
    EXPECT_TRUE(IsShown(Cell(guided) + "/circle") && !IsShown(Cell(older) + "/circle"));

    EXPECT_TRUE(IsShown(Hole(2) + "/lock"));
    // The sheet stays open during the unlock, and hole 2 must take a chip without being reopened.
    UnlockEverything();
    Drag(Cell(guided), Hole(2));
    ExpectHoles({nullptr, guided.get()});

    Click("SheetInlay/CloseBtn");
    EXPECT_FALSE(SheetInlay::GetSheet());
}

TEST_F(InlayScreen, TheRichestChipsTextsFitInBothLanguages)
{
    constexpr int TopLevel = 7;
    for (const auto language : {Engine::SystemLanguage::English, Engine::SystemLanguage::Chinese}) {
        m_Settings.language = language;
        Start(4);
        Open();
        for (int roll = 0; roll < 8; ++roll) {
            const Chip chip = Give(4, TopLevel);
            // The chip arrives while the sheet is already open, so a frame passes before its cell
            // is clicked.
            Step();
            Click(Cell(chip));
            ExpectTextsFit("SheetInlay");
        }
    }
}

} // namespace
