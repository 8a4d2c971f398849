#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Pack {

// Calls `job` with 0 to `count` - 1 on several threads. Every job runs, whatever becomes of the others; their errors
// are then thrown as one DataError, a line each.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& job);

// Runs a program from the PATH on `input` and gives what it wrote to standard output; a DataError holds what a
// failing one printed. No more run at once than there are processors.
std::string RunProgram(const std::vector<std::string>& arguments, const std::string& input = {});

// A file in memory, for programs that want a path.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& bytes = {});
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& Path() const { return m_Path; }
    std::string Read() const;

private:
    int m_Descriptor;
    std::string m_Path;
};

} // namespace Pack
