/*
 * Runs the packer from the command line: it builds the package through the cache, assembles it and
 * then synchronises the output folder. An exception ends the run with its message and a failure
 * code.
 */
#include "pack/Packer.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() < 5) {
        std::cerr << "Usage: content_pack CONTENT OUTPUT CACHE VERSION SOUND_FONT [FONT_FACE...]\n"
                     "IRONSTRIDE_CACHE, when it is set, replaces CACHE.\n";
        return EXIT_FAILURE;
    }

    try {
        // Whatever follows the fifth argument is a font face; there may be none.
        const Pack::Inputs inputs{arguments[0], {arguments.begin() + 5, arguments.end()}, arguments[4]};
        const char* sharedCache = std::getenv("IRONSTRIDE_CACHE");
        // A variable that is set but empty counts as unset.
        const Pack::Cache cache(sharedCache && *sharedCache ? sharedCache : arguments[2]);

        const Pack::FileMap files = Pack::BuildPackage(inputs, cache).Assemble(arguments[3]);
        if (const int changes = Pack::SyncFolder(arguments[1], files))
            std::cout << "Content: " << changes << " of " << files.size() << " files changed\n";
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
