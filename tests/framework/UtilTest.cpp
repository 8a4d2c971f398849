/*
 * Checks the helpers for folders, files, pointer hits, conversions and ids. Tests on the fixture
 * change the engine's settings, input or clock and then call the helper, while the conversions
 * need no engine at all.
 */
#include "framework/util/Util.h"
#include "engine/backend/Input.h"
#include "engine/backend/Screen.h"
#include "framework/util/IdGenerater.h"
#include "framework/util/UtilScene.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Framework;
using namespace testing;

namespace {

using UtilTest = EngineTest;

TEST_F(UtilTest, EachPlatformHasItsFolders)
{
    using enum Engine::Platform;
    auto& settings = Engine::Application::Settings();
    settings.dataPath = "/app/data";
    const std::string persistent = m_Folder.Path() / "framework/";
    // The editor's data folder lies beside dataPath, so /app/data gives /app/framework/. The
    // Windows player has a fixed folder and ignores both paths.
    const std::tuple<Engine::Platform, std::string, std::string> cases[] = {
        {LinuxPlayer, persistent, "/app/data/StreamingAssets/"},
        {Android, persistent, "jar:file:///app/data!/assets/"},
        {IPhone, persistent, "/app/data/Raw/"},
        {MacEditor, "/app/framework/", "/app/data/StreamingAssets/"},
        {WindowsPlayer, "c:/framework/", "/app/data/StreamingAssets/"},
    };
    for (const auto& [platform, data, package] : cases) {
        settings.platform = platform;
        EXPECT_EQ(Util::DataPath(), data);
        EXPECT_EQ(Util::AppContentPath(), package);
    }
}

TEST_F(UtilTest, FilesAreListedAndDigested)
{
    const std::string folder = m_Folder.Path() / "files/";
    for (const char* name : {"a.txt", "b.bin", "sub/c.txt"})
        Util::WriteFile(folder + name, "abc");
    // A question mark stands for exactly one character, and subfolders are searched only when the
    // third argument asks for it.
    EXPECT_THAT(Util::GetFiles(folder, "?.txt"), ElementsAre(folder + "a.txt"));
    EXPECT_THAT(Util::GetFiles(folder, "*.txt", true), ElementsAre(folder + "a.txt", folder + "sub/c.txt"));

    // From the test suite of RFC 1321.
    EXPECT_EQ(Util::md5file(folder + "a.txt"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_THAT([&] { Util::md5file(folder + "none"); },
                ThrowsMessage<std::runtime_error>(StartsWith("md5file() fail, error:")));
}

TEST_F(UtilTest, TheInterfaceIsFoundUnderThePointerEvenWhenCovered)
{
    constexpr int CoveredLayer = 9;
    Engine::SceneObject::Create("EventSystem");
    auto* canvas = Engine::SceneObject::Create("Canvas");
    Util::AddComponent("Canvas", *canvas);
    // Both elements sit at the same place under the pointer. The check must look through all hits,
    // since the nearest one alone would hide the other layer.
    for (const int layer : {CoveredLayer, Engine::Layers::UI}) {
        auto* element = Engine::SceneObject::Create("element");
        element->GetTransform()->SetParent(canvas->GetTransform(), false);
        element->SetLayer(layer);
        Util::AddComponent("Image", *element);
    }
    Engine::Input::Inject(Engine::PointerInput{.position = Engine::Screen::Size() / 2.f});
    // The injected pointer takes effect with the next frame.
    Step();
    EXPECT_TRUE(Util::CheckGuiRaycast(CoveredLayer));
    EXPECT_FALSE(Util::CheckGuiRaycast(Engine::Layers::Default));
}

TEST(Util, ConvertsBoxedValuesWithTiesToEven)
{
    // A tie goes to the even neighbour: 2.5 becomes 2, and 0.125 kept to two decimals becomes
    // 0.12. Uid keeps what follows the last underscore, or the whole text if there is none.
    EXPECT_EQ(Util::Int(2.5f), 2);
    EXPECT_EQ(Util::Long(std::string("12345678901")), 12'345'678'901);
    EXPECT_EQ(Util::Float(0.125), 0.12f);
    EXPECT_ANY_THROW(Util::Int(std::any()));
    EXPECT_EQ(Util::Uid("a_b_c") + Util::Uid("d"), "cd");
}

TEST_F(UtilTest, AnIdHoldsTheApplicationTheSecondAndACounter)
{
    IdGenerater::SetAppId(3);
    RunFor(2.5);
    // From the top, 16 bits hold the application, 32 the whole seconds and 16 the counter. After
    // 2.5 seconds the middle part is 2, and the first id has counter 1.
    EXPECT_EQ(IdGenerater::GenerateId(), 0x0003'00000002'0001);
    EXPECT_EQ(IdGenerater::GetAppId(IdGenerater::GenerateInstanceId()), 3);
}

} // namespace
