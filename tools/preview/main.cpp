/*
 * Runs the preview tool from the command line to a saved PNG. It parses the options, starts an
 * offscreen runtime, looks up the named assets in the bundles, has the studio shoot them and puts
 * the strips on a contact sheet. Failures are reported through the logger, and a listener on it
 * decides the exit status.
 */
#include "app/ComponentTypes.h"
#include "demo/DemoComponents.h"
#include "demo/Demos.h"
#include "engine/core/Logger.h"
#include "engine/core/text/Strings.h"
#include "engine/render/assets/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/services/Device.h"
#include "engine/services/bundles/Bundle.h"
#include "preview/ContactSheet.h"
#include "preview/Studio.h"

#include <cstdio>
#include <cstdlib>

#include <fnmatch.h>
#include <unistd.h>

namespace {

using namespace Engine;
using namespace Preview;

// Stands in for the persistent folder, so that a preview never touches a player's record.
struct ScratchFolder {
    ~ScratchFolder()
    {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    // The process number keeps previews that run at the same time apart.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("ironstride-preview-" + std::to_string(getpid()));
};

std::vector<Bundle*> OpenBundles()
{
    std::vector<Bundle*> bundles{&Bundle::Builtin(), &Demos::OpenBundle()};
    for (const auto& file : std::filesystem::recursive_directory_iterator(Device::StreamingAssetsPath()))
        if (file.path().extension() == ".vbund")
            bundles.push_back(Bundle::FromFile(file.path()).get());
    return bundles;
}

// Calls `visit` with each asset that the subjects name. One that fails is logged, and the rest are still shown.
template <class T, class Visit>
void ForEachAsset(const std::vector<std::string>& subjects, Visit visit)
{
    const std::vector<Bundle*> bundles = OpenBundles();
    for (const std::string& subject : subjects) {
        bool isFound = false;
        for (Bundle* bundle : bundles) {
            for (const std::string& name : bundle->AssetNames(T::Extension)) {
                // Both sides are lowered, so case does not matter. Without flags a `*` also
                // matches slashes: 'role/boss_*' finds "Role/Boss_A/Idle". A name present in
                // several bundles is visited in each.
                if (fnmatch(ToLower(subject).c_str(), ToLower(bundle->Name() + "/" + name).c_str(), 0) != 0)
                    continue;
                isFound = true;
                Guarded([&] { visit(name, bundle->Load<T>(name)); });
            }
        }
        // Logged as an error, so a subject without a match also makes the exit status a failure.
        if (!isFound)
            Logger::Error("there is no " + std::string(T::Extension.substr(1)) + " \"" + subject + "\"");
    }
}

void DrawSheet(const Options& options)
{
    // Declared before the runtime and so destroyed after it, when the runtime no longer uses the
    // folder.
    const ScratchFolder folder;
    Runtime runtime(
        {.display = Display::Offscreen, .persistentPath = folder.path, .seed = 1, .language = options.language});
    Studio studio(runtime, options);
    ContactSheet sheet(options.sheetWidth);
    if (options.showsSprites) {
        ForEachAsset<Sprite>(options.subjects, [&](const std::string& name, const auto& sprite) {
            sheet.Add(name, {studio.Shoot(sprite)});
        });
    } else {
        // One unnamed entry stands for no choice, so each template still gets a strip. With
        // `--play A,B` it gets up to two, as a rig that lacks an animation yields an empty strip,
        // which the sheet could not lay out.
        const auto animations = options.animations.empty() ? std::vector<std::string>{""} : options.animations;
        ForEachAsset<Template>(options.subjects, [&](const std::string& name, const auto& original) {
            for (const std::string& animation : animations)
                if (auto strip = studio.Shoot(original->Root(), animation); !strip.empty())
                    sheet.Add(name + " " + animation, std::move(strip));
        });
    }
    // The studio has cleared the scene after its last shot, as the captions require.
    const Picture picture = sheet.Compose();
    picture.SavePng(std::filesystem::absolute(options.output));
    std::printf("%s: %d x %d\n", options.output.c_str(), picture.width, picture.height);
}

} // namespace

int main(int count, char** arguments)
{
    RegisterGameComponents();
    RegisterDemoComponents();
    Logger::SetEcho(Logger::Echo::Errors);
    bool hasErrors = false;
    const Connection listener = Logger::OnMessage().Connect(
        [&](const LogEntry& entry) { hasErrors |= entry.type == LogType::Error || entry.type == LogType::Exception; });
    Guarded([&] {
        // Skips the program's name. The temporary vector lives until `Parse` returns, and the
        // options keep copies of its strings.
        const Options options = Options::Parse(std::vector<std::string>(arguments + 1, arguments + count));
        if (options.subjects.empty())
            std::fputs(Usage, stdout);
        else
            DrawSheet(options);
    });
    return hasErrors ? EXIT_FAILURE : EXIT_SUCCESS;
}
