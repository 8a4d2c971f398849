/*
 * Runs the demo scene named on the command line; without a name it lists the scenes and succeeds,
 * and with an unknown name or extra arguments it lists them on the error stream and fails.
 */
#include "app/ComponentTypes.h"
#include "demo/DemoComponents.h"
#include "demo/Demos.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <iomanip>
#include <iostream>

namespace {

void ListScenes(std::ostream& out)
{
    constexpr int NameWidth = 20;
    out << "Usage: ironstride-demos SCENE\n\n";
    for (const Demos::Scene& scene : Demos::Scenes())
        out << "  " << std::left << std::setw(NameWidth) << scene.name << scene.summary << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 1) {
        ListScenes(std::cout);
        return EXIT_SUCCESS;
    }
    const std::string_view name = argv[1];
    if (argc > 2 || std::ranges::count(Demos::Scenes(), name, &Demos::Scene::name) == 0) {
        ListScenes(std::cerr);
        return EXIT_FAILURE;
    }

    RegisterGameComponents();
    RegisterDemoComponents();
    // The view points into argv, which lasts as long as the process, so a copy of the view is
    // enough.
    return Engine::Runtime::Main(Demos::Settings(), [name] { Demos::Open(name); });
}
