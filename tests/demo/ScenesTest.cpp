/*
 * Opens the demo scenes one by one, presses their buttons and looks for errors and overflowing
 * text. The scene names come from the program's own list, which is also compared with the
 * templates in the bundle. A last test checks which folder a demo run uses for its data.
 */
#include "DemoTest.h"
#include "demo/stage/Props.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Template.h"
#include "engine/services/Device.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

class EveryScene : public DemoTest, public testing::WithParamInterface<std::string_view> {};

std::vector<std::string_view> SceneNames()
{
    std::vector<std::string_view> names;
    std::ranges::transform(Demos::Scenes(), std::back_inserter(names), &Demos::Scene::name);
    return names;
}

} // namespace

TEST_P(EveryScene, OpensDrawsAndAnswersItsButtonsWithoutAnError)
{
    // Set before Open, which starts the new run that reads it. Capturing a picture exercises the
    // drawing, though its content is not compared.
    m_Settings.display = Display::Offscreen;
    Open(GetParam());
    ASSERT_EQ(Application::Failure(), "");
    Graphics::Capture();

    const SceneObject& canvas = *At("Canvas").GetSceneObject();
    for (const auto* button : canvas.GetComponentsInChildren<Demos::ButtonMessage>()) {
        m_Hand.Click(button);
        RunFor(0.5);
    }
    RunFor(8);
    Graphics::Capture();

    for (Text* text : canvas.GetComponentsInChildren<Text>())
        EXPECT_FALSE(text->Overflows()) << text->GetText();
    // The module scene reports its result through the error log, exactly once, and other scenes
    // must not log it.
    EXPECT_EQ(TakeErrors("methodShow=42"), GetParam() == "module" ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Demos, EveryScene, testing::ValuesIn(SceneNames()), [](const auto& scene) {
    std::string name(scene.param);
    // GoogleTest accepts only letters, digits and underscores in these names, so the hyphens have
    // to go.
    std::ranges::replace(name, '-', '_');
    return name;
});

TEST_F(DemoTest, ListsJustTheScenesThatAreThere)
{
    EXPECT_THAT(Demos::OpenBundle().AssetNames(Template::Extension), testing::UnorderedElementsAreArray(SceneNames()));
}

TEST_F(DemoTest, KeepsOutOfThePlayersFolder)
{
    const char* before = std::getenv("XDG_DATA_HOME");
    // Copied, because setenv may invalidate the pointer that getenv returned. The pointer is
    // afterwards used only to tell an unset variable from an empty one.
    const std::string saved = before ? before : "";
    setenv("XDG_DATA_HOME", m_Folder.Path().c_str(), true);
    m_Settings = Demos::Settings();
    m_Settings.display = Display::None;
    Open("device");
    // Restored before the checks, so later tests in this process find the environment as it was.
    before ? setenv("XDG_DATA_HOME", saved.c_str(), true) : unsetenv("XDG_DATA_HOME");

    EXPECT_EQ(Device::PersistentPath(), m_Folder.Path() / "ironstride-demos");
    EXPECT_FALSE(std::filesystem::exists(m_Folder.Path() / "ironstride"));
}
