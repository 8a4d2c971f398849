/*
 * Checks how a locale name is turned into a language, and that the device identifier belongs to
 * the persistent folder: it outlives a restart and changes with the folder.
 */
#include "engine/services/Device.h"

#include "engine/services/Preferences.h"
#include "support/EngineTest.h"

using namespace Engine;
using DeviceTest = EngineTest;

TEST(Device, TellsTheLanguageFromALocaleName)
{
    using enum SystemLanguage;
    // Script or region decides between the Chinese variants, and without either the plain value is
    // given. "zha" shows that the whole language code must match, not just its first two letters.
    const std::pair<std::string, SystemLanguage> cases[] = {{"zh_CN.UTF-8", ChineseSimplified},
                                                            {"zh_TW", ChineseTraditional},
                                                            {"zh-Hant-HK", ChineseTraditional},
                                                            {"zh:en_US", Chinese},
                                                            {"en_GB.UTF-8", English},
                                                            {"C.UTF-8", English},
                                                            {"de_DE@euro", Other},
                                                            {"zha", Other}};
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(Device::LanguageOfLocale(locale), language) << locale;
}

TEST_F(DeviceTest, KeepsItsIdentifierForAsLongAsThePersistentFolder)
{
    const std::string identifier = Device::UniqueIdentifier();
    EXPECT_EQ(identifier.size(), 32u);
    // Clearing the preferences must not cost the device its identifier.
    Preferences::DeleteAll();
    Restart();
    EXPECT_EQ(Device::UniqueIdentifier(), identifier);

    m_Settings.persistentPath = m_Folder.Path() / "another/player";
    Restart();
    EXPECT_NE(Device::UniqueIdentifier(), identifier);
}
