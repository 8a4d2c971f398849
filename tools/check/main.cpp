/*
 * Runs the package check from the command line, prints the faults to the error stream and succeeds
 * only if there are none.
 */
#include "app/ComponentTypes.h"
#include "check/Checker.h"
#include "demo/DemoComponents.h"
#include "engine/Runtime.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "Usage: content_check PACKAGE SCRATCH_FOLDER\n";
        return EXIT_FAILURE;
    }

    try {
        // Must come before the check, which loads templates and would find unregistered components
        // unknown.
        RegisterGameComponents();
        RegisterDemoComponents();
        // Has to live until CheckPackage is done.
        const Engine::Runtime runtime(
            {.display = Engine::Display::None, .dataPath = argv[1], .persistentPath = argv[2]});
        const std::vector<std::string> faults = Check::CheckPackage();
        for (const std::string& fault : faults)
            std::cerr << fault << '\n';
        return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
