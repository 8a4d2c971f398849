#pragma once

#include "engine/core/text/Json.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace Pack {

// Bytes by relative path: the entries of a bundle, or the files of a folder.
using FileMap = std::map<std::string, std::string>;

std::string Zip(const FileMap& entries);

// The contents of one bundle.
class BundleDraft {
public:
    // Throws a DataError when the name is taken, in whatever case.
    void Add(const std::string& entry, std::string bytes);
    // Also notes the texts in it that may name other assets.
    void AddJson(const std::string& entry, const Engine::Json& value);
    void Add(FileMap entries);

    const FileMap& Entries() const { return m_Entries; }
    // "bundle/asset", in lower case.
    const std::set<std::string>& Mentions() const { return m_Mentions; }

private:
    void NoteMentions(const Engine::Json& value);

    FileMap m_Entries;
    std::set<std::string> m_LowerNames;
    std::set<std::string> m_Mentions;
};

// Everything that ships beside the program.
struct Package {
    BundleDraft builtin;
    // Only the demo program opens it, so the game neither copies it nor counts it in its version.
    BundleDraft demo;
    // By path below "StreamingAssets".
    std::map<std::string, BundleDraft> bundles;
    FileMap looseFiles;
    // A PNG file for the window and the desktop's menu; may be empty.
    std::string icon;

    // The files below the output folder: the bundles, their manifest, "files.txt", "icon.png" and "version.txt".
    FileMap Assemble(const std::string& projectVersion) const;
};

// Makes `folder` hold just these files, touching only those that differ. Gives the number of changes.
int SyncFolder(const std::filesystem::path& folder, const FileMap& files);

} // namespace Pack
