/*
 * Drives the sheet manager with small test screens that share one asset and differ in level and
 * type. Opening a screen registers it with the manager and may close others of its level, and
 * closing it runs its Destroy. The tests watch the manager's list of open screens, and a callback
 * run from Destroy records the order of closing. The last test checks that the font index and the
 * font atlas agree.
 */
#include "engine/canvas/graphics/Text.h"
#include "support/GameTest.h"
#include "ui/FontAtlas.h"
#include "ui/GuiCanvas.h"
#include "ui/SheetControl.h"

using namespace Client;
using Framework::FontAtlas;
using Framework::FontIndex;

namespace {

// Any screen's asset will do.
constexpr const char* Asset = "SheetPrompt";

// Level and type are template arguments so that each pair is a class of its own, with its own
// OpenSheet and GetSheet.
template <SheetLevel Level, SheetType Type>
class TestSheet : public SheetControl<TestSheet<Level, Type>> {
public:
    explicit TestSheet(Engine::Transform* window) : SheetControl<TestSheet>(window, Level, Type) {}

    void Destroy() override
    {
        // The base closes the screen before the callback runs, so a callback that closes further
        // screens finds this one already dealt with. The object must still exist after the base
        // call, since its callback is read then.
        SheetControl<TestSheet>::Destroy();
        if (onClosed)
            onClosed();
    }

    std::function<void()> onClosed;
};

using Hud = TestSheet<SheetLevel::One, SheetType::Main>;
using Equip = TestSheet<SheetLevel::Two, SheetType::Equip>;
using Inlay = TestSheet<SheetLevel::Two, SheetType::Inlay>;
using Award = TestSheet<SheetLevel::Three, SheetType::ShowAward>;
using Prompt = TestSheet<SheetLevel::Four, SheetType::Prompt>;

// Its constructor throws, because it asks for a child that the asset does not have. By then its
// window has already been made.
class BrokenSheet : public SheetControl<BrokenSheet> {
public:
    explicit BrokenSheet(Engine::Transform* window) : SheetControl(window, SheetLevel::Two, SheetType::Task)
    {
        Create<Gui::GuiText>("no such child");
    }
};

class Sheets : public GameTest {
protected:
    void SetUp() override { LoadDataAndScene(); }

    static std::vector<SheetType> OpenTypes()
    {
        std::vector<SheetType> types;
        for (const ISheet* sheet : SheetManager::OpenSheets())
            types.push_back(sheet->GetSheetType());
        return types;
    }
};

TEST_F(Sheets, OpeningClosesTheOthersOfItsLevelExceptOnTheLowest)
{
    Hud* first = Hud::OpenSheet(Asset);
    Hud::OpenSheet(Asset);
    Inlay::OpenSheet(Asset);
    Award::OpenSheet(Asset);
    Equip::OpenSheet(Asset);
    const Equip* reopened = Equip::OpenSheet(Asset);
    Step();
    // Both Main screens stay, since the lowest level allows several. Equip replaced Inlay on level
    // two and then replaced itself, which puts it last in the list, while the award on level three
    // was not touched.
    EXPECT_EQ(OpenTypes(), (std::vector{SheetType::Main, SheetType::Main, SheetType::ShowAward, SheetType::Equip}));
    // With two screens of one type open, the lookup gives the one opened first.
    EXPECT_EQ(SheetManager::GetSheet<Hud>(SheetType::Main), first);
    EXPECT_EQ(Inlay::GetSheet(), nullptr);
    EXPECT_EQ(Equip::GetSheet(), reopened);
    EXPECT_EQ(reopened->MainWindow()->Size(), Vector2(1334, 750));
}

TEST_F(Sheets, LevelsCloseFromTheTopAndAClosingScreenMayCloseOthers)
{
    std::string order;
    Hud::OpenSheet(Asset);
    Equip::OpenSheet(Asset)->onClosed = [&] { order += "2"; };
    Prompt::OpenSheet(Asset)->onClosed = [&] { order += "4"; };
    // This closes level two while the manager is still working down from level four. The outer
    // call must then cope with that screen being gone, and "2" may be written only once.
    Award::OpenSheet(Asset)->onClosed = [&] {
        order += "3";
        SheetManager::CloseSheet(SheetLevel::Two, true);
    };
    // The call takes the given level and those above it, so starting from the maximum reaches none
    // of these screens.
    SheetManager::CloseSheet(SheetLevel::MaxValue, true);
    EXPECT_EQ(order, "");
    SheetManager::CloseSheet(SheetLevel::Two, true);
    EXPECT_EQ(order, "432");
    EXPECT_EQ(OpenTypes(), std::vector{SheetType::Main});
}

TEST_F(Sheets, AScreenThatCannotBeBuiltLeavesEverythingAsItWas)
{
    Equip::OpenSheet(Asset);
    const int children = Gui::GuiCanvas::CanvasT()->ChildCount();
    // Both failures are for level two, where Equip is open. It may not be closed until its
    // successor has been built.
    EXPECT_EQ(Inlay::OpenSheetFrom(Asset, "no such asset"), nullptr);
    EXPECT_THROW(BrokenSheet::OpenSheet(Asset), std::runtime_error);
    Step();
    EXPECT_EQ(OpenTypes(), std::vector{SheetType::Equip});
    // An equal child count shows that the window made for the broken screen was removed again.
    EXPECT_EQ(Gui::GuiCanvas::CanvasT()->ChildCount(), children);
}

TEST_F(Sheets, AScreenDestroyedFromOutsideIsNoLongerOpen)
{
    // The window is destroyed behind the manager's back, so both lookups have to notice it without
    // a call to close.
    Engine::Destroy(Equip::OpenSheet(Asset)->Window()->GetSceneObject());
    Step();
    EXPECT_EQ(Equip::GetSheet(), nullptr);
    EXPECT_EQ(SheetManager::FindSheet(SheetType::Equip), nullptr);
}

TEST_F(Sheets, TheFontAtlasIsInTheOrderOfItsIndex)
{
    const std::pair<FontIndex, std::string> fonts[] = {{FontIndex::Font1, "font1"},
                                                       {FontIndex::Heiti, "HEITI"},
                                                       {FontIndex::FontPlayerCureHP, "FontPlayerCureHP"},
                                                       {FontIndex::FontBoom, "FontBoom"}};
    for (const auto& [index, name] : fonts) {
        // This check comes first because two missing fonts would compare equal in the next one.
        EXPECT_NE(FontAtlas::GetFont(index), nullptr) << name;
        EXPECT_EQ(FontAtlas::GetFont(index), FontAtlas::FindFont(name)) << name;
    }
    EXPECT_EQ(FontAtlas::GetFont(-1), nullptr);
    // One past the last font, like -1 before the first, gives null instead of reading outside the
    // atlas.
    EXPECT_EQ(FontAtlas::GetFont(static_cast<int>(FontIndex::FontBoom) + 1), nullptr);
}

} // namespace
