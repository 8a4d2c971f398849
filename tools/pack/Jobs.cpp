/*
 * Runs jobs on several threads, and other programs as child processes. ForEachInParallel hands out
 * indices and gathers the errors, while RunProgram takes a Turn, so that nested loops start no
 * more programs at once than there are processors. A program reads its input from a ScratchFile
 * and writes its output and messages to two others.
 */
#include "pack/Jobs.h"

#include "engine/core/Files.h"
#include "engine/core/text/Format.h"
#include "engine/core/text/Json.h"
#include "engine/core/text/Strings.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <system_error>
#include <thread>

namespace Pack {

namespace {

std::size_t ProcessorCount()
{
    // The library may return 0 for an unknown number; without the 1, a Turn would wait forever.
    return std::max(1u, std::thread::hardware_concurrency());
}

// Holds one of the processors while it lives. Parallel loops nest, so there may be many more threads.
class Turn {
public:
    Turn()
    {
        std::unique_lock lock(s_Mutex);
        s_Released.wait(lock, [] { return s_Taken < ProcessorCount(); });
        ++s_Taken;
    }

    ~Turn()
    {
        const std::lock_guard lock(s_Mutex);
        --s_Taken;
        s_Released.notify_one();
    }

private:
    static inline std::mutex s_Mutex;
    static inline std::condition_variable s_Released;
    static inline std::size_t s_Taken = 0;
};

} // namespace

void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& job)
{
    // A slot for each index lets threads write without a lock, and puts the report in index order.
    std::vector<std::string> errors(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The counter runs past the end: with a count of 3, threads that draw 3 or more stop.
        for (std::size_t index; (index = next++) < count;) {
            try {
                job(index);
            } catch (const std::exception& error) {
                // An exception that left the thread would end the process. Caught here, it also
                // lets the other jobs go on.
                errors[index] = error.what();
            }
        }
    };
    {
        // Leaving this block joins the threads, so the errors are read only when all work is done.
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < std::min(count, ProcessorCount()); ++i)
            threads.emplace_back(work);
    }

    std::string report;
    for (const std::string& error : errors)
        if (!error.empty())
            report += (report.empty() ? "" : "\n") + error;
    if (!report.empty())
        throw Engine::DataError(report);
}

std::string RunProgram(const std::vector<std::string>& arguments, const std::string& input)
{
    // Taken before the scratch files, so that waiting threads hold none open.
    const Turn turn;
    const ScratchFile in(input), out, messages;

    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.Path().c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.Path().c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, messages.Path().c_str(), O_WRONLY, 0);
    pid_t child = 0;
    // Returns the error number and does not set errno.
    const int failure = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0)
        throw std::system_error(failure, std::generic_category(), "cannot run " + arguments[0]);

    int status = 0;
    // Zero means a normal exit with code 0; a signal gives another value.
    if (waitpid(child, &status, 0) != child || status != 0)
        throw Engine::DataError(Engine::Format("{0} failed: {1}", arguments[0], Engine::Trim(messages.Read())));
    return out.Read();
}

// The path is built from the descriptor, so m_Descriptor must be declared before m_Path.
ScratchFile::ScratchFile(const std::string& bytes)
    : m_Descriptor(memfd_create("scratch", MFD_CLOEXEC)),
      m_Path(Engine::Format("/proc/{0}/fd/{1}", getpid(), m_Descriptor))
{
    if (m_Descriptor < 0 || !(std::ofstream(m_Path, std::ios::binary) << bytes << std::flush)) {
        // Saved first, because close may change errno. No destructor runs after a throw here,
        // hence the close by hand.
        const int reason = errno;
        close(m_Descriptor);
        throw std::system_error(reason, std::generic_category(), "cannot make a scratch file");
    }
}

ScratchFile::~ScratchFile()
{
    close(m_Descriptor);
}

std::string ScratchFile::Read() const
{
    return Engine::Files::Read(m_Path);
}

} // namespace Pack
