/*
 * Finds files and folders and reads named JSON objects from them. ReadDefinitions goes through the
 * JSON files that FilesBelow lists, parses them with ReadJson and gathers their objects under
 * lower-case names. The sorted lists make the results independent of the order in which the file
 * system gives its entries.
 */
#include "pack/Sources.h"

#include "engine/core/Files.h"
#include "engine/core/text/Strings.h"

#include <algorithm>

namespace Pack {

using Engine::Json;

std::vector<Path> FilesBelow(const Path& folder, std::string_view extension)
{
    std::vector<Path> files;
    // The iterator would throw for a folder that is missing. The extension is compared exactly,
    // with its dot and its case.
    if (std::filesystem::is_directory(folder))
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
                files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

std::vector<Path> FoldersIn(const Path& folder)
{
    std::vector<Path> folders;
    // Only direct subfolders count here, unlike in FilesBelow.
    if (std::filesystem::is_directory(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_directory())
                folders.push_back(entry.path());
    std::ranges::sort(folders);
    return folders;
}

Json ReadJson(const Path& file)
{
    return Engine::AtPlace(file.string(), [&] { return Json::Parse(Engine::Files::Read(file)); });
}

Definitions ReadDefinitions(const Path& folder)
{
    Definitions definitions;
    for (const Path& file : FilesBelow(folder, ".json")) {
        Json document = ReadJson(file);
        // A single object is treated as a list of one.
        Json::Array values = document.IsArray() ? std::move(document.AsArray()) : Json::Array(1, document);
        for (Json& value : values) {
            const std::string name = Engine::AtPlace(file.string(), [&] { return value.At("name").AsString(); });
            const std::string place = file.string() + ": " + name;
            // "Coin" and "coin" share a key and so clash. `other` is then the earlier definition,
            // whose place goes into the message.
            const auto [other, isNew] = definitions.try_emplace(Engine::ToLower(name), name, std::move(value), place);
            if (!isNew)
                throw Engine::DataError(place + ": the name is taken by " + other->second.place);
        }
    }
    return definitions;
}

void RemoveMember(Json& object, std::string_view key)
{
    std::erase_if(object.AsObject(), [&](const auto& member) { return member.first == key; });
}

} // namespace Pack
