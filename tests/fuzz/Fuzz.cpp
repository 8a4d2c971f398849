/*
 * Connects a fuzz target to libFuzzer. The library calls the extern "C" functions, which hand its
 * inputs to the seeds, run and mutate functions of TheTarget. The helpers above them give targets
 * a check, packaged files as seeds and one game shared between inputs.
 */
#include "fuzz/Fuzz.h"

#include "engine/core/Files.h"
#include "engine/services/Ciphers.h"
#include "engine/services/Device.h"

#include <cstdlib>

namespace fs = std::filesystem;

namespace Fuzz {

// Throws a plain logic_error, which a target's handler for DataError does not catch, so a broken
// rule ends the run.
void Require(bool holds, std::string_view what)
{
    if (!holds)
        throw std::logic_error("This does not hold: " + std::string(what));
}

std::map<std::string, std::string> PackagedFiles(std::string_view ending)
{
    Engine::RunSettings folders{.persistentPath = fs::temp_directory_path()};
    Engine::Device::FillInFolders(folders);
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folders.dataPath))
        if (entry.is_regular_file() && entry.path().string().ends_with(ending))
            files[entry.path().lexically_relative(folders.dataPath)] = Engine::Files::Read(entry);
    return files;
}

// The start function runs in the first call alone; later calls return the same game and ignore
// their argument.
Game& LastingGame(void (*start)(Game&))
{
    // Complete only after the engine's statics, so that it is destroyed before them.
    static const auto game = [start] {
        auto started = std::make_unique<Game>();
        start(*started);
        return started;
    }();
    return *game;
}

} // namespace Fuzz

extern "C" {

std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

int LLVMFuzzerInitialize(int*, char***)
{
    // Naming a seed by its digest lets equal seeds share one file.
    if (const char* corpus = std::getenv("FUZZ_WRITE_SEEDS_TO"))
        for (const std::string& seed : Fuzz::TheTarget.seeds())
            Engine::Files::Write(fs::path(corpus) / Engine::Ciphers::Md5(seed), seed);
    return 0;
}

int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    Fuzz::TheTarget.run({data, size});
    return 0;
}

std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    Fuzz::Dice dice(seed);
    // About one change in eight goes to libFuzzer's own mutator, so inputs that break the form are
    // tried as well.
    const bool keepsForm = Fuzz::TheTarget.mutate && dice() % 8 != 0;
    const std::string changed = keepsForm ? Fuzz::TheTarget.mutate({data, size}, dice) : std::string();
    // An empty or oversized result also falls back to it, as data has room for maxSize bytes and
    // no more.
    if (changed.empty() || changed.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    return changed.copy(data, changed.size());
}

} // extern "C"
