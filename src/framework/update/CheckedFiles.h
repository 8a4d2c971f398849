#pragma once

#include "framework/update/FileList.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Framework {

// What the last check of the data folder saw: the size and modification time of each listed file whose digest was
// right. A file that still shows both need not be read again. The note lies beside "files.txt" and is only ever a
// shortcut: when it is missing, damaged or out of date, the files are hashed again.
class CheckedFiles {
public:
    static constexpr char Name[] = "checked.txt";

    struct Stamp {
        std::int64_t size = 0; // bytes
        std::int64_t time = 0; // of the last change, in ticks of the file clock, whose epoch may lie ahead
        bool operator==(const Stamp&) const = default;
    };

    // Nothing for a file that is missing, is no plain file or cannot be opened.
    static std::optional<Stamp> StampOf(const std::string& file);

    // Empty when the folder holds no note, or one that cannot be read.
    static CheckedFiles Load(const std::string& folder);
    // A note that cannot be written is logged and left out, and the next start hashes again.
    void Save(const std::string& folder) const;

    // Whether a file with this stamp was found to hold the listed digest.
    bool Vouches(const FileList::Entry& entry, const Stamp& stamp) const;
    // For a file that has just been found, or written, to hold the listed digest; `stamp` was taken before.
    void Record(const FileList::Entry& entry, const Stamp& stamp);

    bool operator==(const CheckedFiles&) const = default;

private:
    struct Seen {
        std::string digest;
        Stamp stamp;
        bool operator==(const Seen&) const = default;
    };

    std::map<std::string, Seen> m_Seen; // by relative path
};

} // namespace Framework
