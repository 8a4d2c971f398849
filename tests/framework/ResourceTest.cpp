/*
 * Checks the loading of asset bundles, the DES helpers for texts and files, and the sound manager
 * that plays clips from a bundle. Bundle tests write small archives into the data folder and look
 * at what ResourceManager finds there. Sound tests go through Begin, which loads the data and then
 * the music bundle, before they turn the switches and follow the playing position.
 */
#include "engine/core/Files.h"
#include "engine/scene/Template.h"
#include "engine/services/Audio.h"
#include "engine/services/Preferences.h"
#include "framework/SoundManager.h"
#include "framework/resources/DESZemp.h"
#include "framework/resources/ResourceManager.h"
#include "pack/Package.h"
#include "support/GameTest.h"

using namespace Framework;

namespace {

using Resources = GameTest;

TEST_F(Resources, ABundleIsLoadedOnceAndAfterWhatItNeeds)
{
    LoadData();
    auto& resources = ResourceManager::Instance();
    EXPECT_EQ(resources.GetBundle("game_quorra/rigs.vbund"), nullptr);
    // Loading the role bundle brings in the rigs bundle that it depends on, which was not there a
    // line earlier. Names are accepted in any case and with or without the extension, and all of
    // them lead to the same bundle.
    EXPECT_NE(resources.LoadAsset<Engine::Template>("Game_Quorra/Prefab/Role", "beetle"), nullptr);
    EXPECT_NE(resources.GetBundle("game_quorra/rigs.vbund"), nullptr);
    EXPECT_EQ(resources.LoadAssetBundle("game_quorra/prefab/role"),
              resources.GetBundle("game_quorra/prefab/role.vbund"));

    EXPECT_EQ(resources.LoadAsset<Engine::Template>("game_quorra/prefab/role", "dragon"), nullptr);
    resources.Unload("game_quorra/prefab/Role.vbund", false);
    EXPECT_EQ(resources.GetBundle("game_quorra/prefab/role.vbund"), nullptr);
}

TEST_F(Resources, AMissingOrDamagedBundleGivesNullAndIsTriedAgain)
{
    LoadData();
    auto& resources = ResourceManager::Instance();
    // A failure is not remembered: the same name is tried while the file is absent, while it is no
    // archive, and once it is a valid one.
    EXPECT_EQ(resources.LoadAssetBundle("late"), nullptr);
    Engine::Files::Replace(DataFolder() / "late.vbund", "no archive");
    EXPECT_EQ(resources.LoadAssetBundle("late"), nullptr);
    EXPECT_EQ(TakeErrors("late.vbund"), 1);
    Engine::Files::Replace(DataFolder() / "late.vbund", Engine::Files::Read(DataFolder() / "font.vbund"));
    EXPECT_NE(resources.LoadAssetBundle("late"), nullptr);
}

TEST_F(Resources, BundlesThatNeedOneAnotherBothLoad)
{
    // Each bundle lists the other as needed, so a loader that simply followed the list would never
    // come to an end.
    const char* manifest = R"({"bundles": {"a.vbund": ["b.vbund"], "b.vbund": ["a.vbund"]}, "variants": []})";
    // The manifest has to be in place before Initialize, or the dependencies would not be known.
    Engine::Files::Write(DataFolder() / "StreamingAssets", Pack::Zip({{"AssetBundleManifest.manifest", manifest}}));
    Engine::Files::Write(DataFolder() / "a.vbund",
                         Pack::Zip({{"a.txt", "\xef\xbb\xbf" + DESZemp::Encrypt("a", "TorvWinu", "")}}));
    Engine::Files::Write(DataFolder() / "b.vbund", Pack::Zip({{"b.txt", ""}}));
    auto& resources = ResourceManager::Instance();
    resources.Initialize();

    // The text is stored with a UTF-8 byte order mark in front of the cipher text, and the mark
    // has to be taken off before deciphering.
    EXPECT_EQ(resources.LoadAssetText("a", "a"), "a");
    EXPECT_NE(resources.GetBundle("b.vbund"), nullptr);
}

TEST_F(Resources, TextsAreEncipheredWithDes)
{
    // Worked out with another DES implementation, under the key "abc00000".
    EXPECT_EQ(DESZemp::Encrypt("Now is t", "abc", ""), "2L3oG6qKs4StMDBX0lTpmg==");
    // A key shorter than eight characters is filled up with the character 0, so the short and the
    // filled form are the same key.
    EXPECT_EQ(DESZemp::Decrypt(DESZemp::Encrypt("装甲", "abc", ""), "abc00000", ""), "装甲");
    // Enciphering uses the first eight characters of a longer key, while deciphering refuses the
    // longer key and gives an empty text.
    const std::string longKey = DESZemp::Encrypt("text", "123456789", "");
    EXPECT_EQ(DESZemp::Decrypt(longKey, "12345678", ""), "text");
    EXPECT_EQ(DESZemp::Decrypt(longKey, "123456789", ""), "");
    EXPECT_EQ(TakeErrors(""), 2);
}

TEST_F(Resources, AFileThatCannotBeDecipheredOverwritesNothing)
{
    const std::string file = m_Folder.Path() / "secret";
    Engine::Files::Write(file, "plain text!");
    // Source and target are the same file, so the result has to be complete before anything is
    // written. The round trip that follows shows that the content was still intact.
    DESZemp::DecryptFile(file, file, "password");
    EXPECT_EQ(TakeErrors(""), 2);
    DESZemp::EncryptFile(file, file, "password");
    EXPECT_EQ(DESZemp::DecryptFileToString(file, "password"), "plain text!");
}

class Sound : public GameTest {
protected:
    // A second call within a test stands for a later run, which knows the earlier one only through
    // the saved preferences.
    SoundManager& Begin()
    {
        LoadData();
        SoundManager::Instance().LoadBundleResource("game_quorra/music.vbund");
        return SoundManager::Instance();
    }
};

TEST_F(Sound, TheSwitchesSilenceAndLastFromRunToRun)
{
    auto& first = Begin();
    first.PlaySound("coin", 1.f);
    first.PlaySound("no_such_clip", 1.f);
    first.SetSoundSwitch(false);
    first.PlaySound("coin", 1.f);
    // The last request came after the switch was turned off and is not counted.
    EXPECT_EQ(Engine::Audio::PlayCount("coin"), 1);
    // A stored value other than 0 and 1 also has to be read, and 2 counts as off.
    Engine::Preferences::SetInt("Framework_BackMusic", 2);

    auto& second = Begin();
    EXPECT_FALSE(second.SoundSwitch());
    EXPECT_FALSE(second.MusicSwitch());
}

TEST_F(Sound, MusicThatIsSwitchedOffWaitsAtItsPlace)
{
    auto& sound = Begin();
    const auto& source = *sound.GetComponent<Engine::AudioSource>();
    sound.PlayMusic("field", true, 1);
    RunFor(2);
    sound.SetMusicSwitch(false);
    RunFor(2);
    sound.SetMusicSwitch(true);
    EXPECT_TRUE(source.IsPlaying());
    // Two seconds were played and two were silent, so the position is 2 and not 4.
    EXPECT_NEAR(source.Position(), 2, 0.01);

    sound.SetMusicSwitch(false);
    // Music chosen while the switch is off is remembered but not started. It begins at 0 once
    // switched on, whatever time went by in between.
    sound.PlayMusic("boss", true, 1);
    RunFor(1);
    EXPECT_FALSE(source.IsPlaying());
    sound.SetMusicSwitch(true);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Clip()->Name(), "boss");
    EXPECT_NEAR(source.Position(), 0, 0.01);
}

} // namespace
