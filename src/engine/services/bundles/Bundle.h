#pragma once

#include "engine/services/bundles/Asset.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class ZipReader;

// A zip file of assets. The asset `name` of type `T` is the entry "<name><T::Extension>", whatever its case.
// A bundle is open, and content can name its assets (see `ResolveAsset`), until it is unloaded or the run ends.
// Whatever is damaged throws a DataError naming the file and the entry.
class Bundle {
public:
    static std::shared_ptr<Bundle> FromFile(const std::filesystem::path& path);
    // `fileName` gives the bundle its name and stands in error messages.
    static std::shared_ptr<Bundle> FromMemory(std::string bytes, const std::string& fileName = "memory");
    // "builtin.vbund" of the data path, opened at first use.
    static Bundle& Builtin();

    // Lets every open bundle forget the assets that nobody else holds.
    static void ReleaseUnusedAssets();

    ~Bundle();
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    // The file name without folder and ending, in lower case.
    const std::string& Name() const { return m_Name; }

    // Null when there is no such asset. Asking again gives the same object.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name)
    {
        return std::static_pointer_cast<T>(Load(name, AssetTypeOf<T>));
    }

    // In the order of the file.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAll()
    {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& name : AssetNames(T::Extension))
            assets.push_back(Load<T>(name));
        return assets;
    }

    std::shared_ptr<Asset> Load(std::string_view name, const AssetType& type);
    std::vector<std::string> AssetNames(std::string_view extension) const;

    // Entries as they are stored, by their names with the extension.
    bool HasEntry(std::string_view entry) const;
    std::string ReadEntry(std::string_view entry) const;

    // Closes the bundle, which is empty from then on. Assets that were loaded from it stay usable.
    void Unload();

private:
    Bundle(std::unique_ptr<ZipReader> zip, std::string fileName);
    static std::shared_ptr<Bundle> Open(std::unique_ptr<ZipReader> zip, std::string fileName);

    std::unique_ptr<ZipReader> m_Zip;
    std::string m_FileName;
    std::string m_Name;
    // By lower-case entry name; null while the asset is being loaded.
    std::unordered_map<std::string, std::shared_ptr<Asset>> m_Assets;
};

} // namespace Engine
