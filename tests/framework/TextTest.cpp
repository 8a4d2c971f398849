/*
 * Checks the game's texts in English and Chinese and the naming of enum values. One test walks
 * through the text ids and compares the languages, another switches the device's language between
 * calls, and the last turns values into names and back.
 */
#include "framework/texts/GameEnum.h"
#include "framework/texts/GameText.h"
#include "support/EngineTest.h"

#include <regex>
#include <set>

using namespace Client;

namespace {

using Texts = EngineTest;

std::set<std::string> Placeholders(const std::string& text)
{
    // Matches one pair of braces with what is between them. Because the result is a set, a
    // translation may reorder or repeat its placeholders but not drop or add one.
    static const std::regex placeholder(R"(\{[^}]*\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

TEST(GameText, AllTextsExistInBothLanguagesWithTheSamePlaceholders)
{
    for (int number = 0; number < GameTextCount; ++number) {
        const auto id = static_cast<GameTextID>(number);
        const std::string english = GameText::GetText(GameLanguage::English, id);
        const std::string chinese = GameText::GetText(GameLanguage::Chinese, id);
        EXPECT_FALSE(english.empty() || chinese.empty()) << number;
        // Region must read the same in both languages; any other text that does is taken as
        // untranslated.
        EXPECT_EQ(english == chinese, id == GameTextID::Region) << number;
        EXPECT_EQ(Placeholders(english), Placeholders(chinese)) << number;
    }
    // The numbers just outside the range give an empty text instead of failing.
    for (const int number : {-1, GameTextCount})
        EXPECT_EQ(GameText::GetText(GameLanguage::English, static_cast<GameTextID>(number)), "");
}

TEST_F(Texts, FollowTheLanguageOfTheDeviceAtEachCall)
{
    const auto sample = [] {
        return GameText::Format(GameTextID::CombatUnit, 1, 2) + "|" + GameText::GetEquipKindText(EquipType::Body) +
               "|" + GameText::GetWeaponKindText(WeaponKind::Null) + "|" +
               GameText::GetPropertyNameString(PropertyKind::Luck) + "|" +
               GameText::GetPropertyDisplayString(PropertyKind::Luck) + "|" + GameText::GetPetStatusText(true);
    };
    // Traditional Chinese gets the same Chinese texts, and a language without texts of its own
    // gets English.
    Engine::Application::Settings().language = Engine::SystemLanguage::ChineseTraditional;
    EXPECT_EQ(sample(), "装置 1/2|机体|无效子弹|幸运|幸运{0:f0}|出战");
    Engine::Application::Settings().language = Engine::SystemLanguage::Other;
    EXPECT_EQ(sample(), "Pet 1/2|Body|Invalid bullets|lucky|lucky{0:f0}|Fight");
    EXPECT_EQ(GameText::GetEquipKindText(static_cast<EquipType>(-1)), "");
}

TEST(GameEnum, NamesAValueByItsAttributeItsIdentifierOrItsNumber)
{
    // The attribute's name comes first, then the identifier, then the bare number. The way back
    // searches the same names, and one it does not find gives 0.
    EXPECT_EQ(GameEnum::GetName(FightMode::HalfAuto), "半自动");
    EXPECT_EQ(GameEnum::GetName(RoleKind::Birds), "Birds");
    EXPECT_EQ(GameEnum::GetName(static_cast<RoleKind>(7)), "7");
    EXPECT_EQ(GameEnum::GetValueByName<FightMode>("手动"), 2);
    EXPECT_EQ(GameEnum::GetValueByName<FightMode>("Manual"), 0);
    EXPECT_THROW(GameEnum::GetAttribute<GameEditDisplayAttribute>(FightMode::Auto), std::bad_cast);
}

} // namespace
