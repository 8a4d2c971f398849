/*
 * Keeps the run's list of open bundles and loads assets from them on demand. A bundle joins the
 * list in Open and leaves it in Unload. Load caches each asset by lower-case entry name, so
 * repeated requests share one object, and ResolveAsset searches the list for a "bundle/asset"
 * reference. Loading can come back into this code for further assets, which is why the caches and
 * the list may change while a load is running.
 */
#include "engine/services/bundles/Bundle.h"

#include "engine/core/RunLocal.h"
#include "engine/core/text/Format.h"
#include "engine/core/text/Json.h"
#include "engine/core/text/Strings.h"
#include "engine/services/Device.h"
#include "engine/services/bundles/ZipReader.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr std::string_view BuiltinName = "builtin";

struct OpenBundles {
    // Assets may hold what belongs to the run, so they go with it even when somebody still holds their bundle.
    ~OpenBundles()
    {
        // The list is emptied first, because Unload erases from it and would otherwise change what
        // this loop walks over.
        for (const auto& bundle : std::exchange(all, {}))
            bundle->Unload();
    }

    std::vector<std::shared_ptr<Bundle>> all;
    // Also an element of `all`, since it is opened like the others.
    std::shared_ptr<Bundle> builtin;
};

RunLocal<OpenBundles> s_Open;

} // namespace

// m_Name is computed from m_FileName, so that member must stay declared before it.
// "data/Role.vbund" gives "role".
Bundle::Bundle(std::unique_ptr<ZipReader> zip, std::string fileName)
    : m_Zip(std::move(zip)),
      m_FileName(std::move(fileName)),
      m_Name(ToLower(std::filesystem::path(m_FileName).stem().string()))
{}

// Defined here, where ZipReader is complete; the header only declares it.
Bundle::~Bundle() = default;

std::shared_ptr<Bundle> Bundle::Open(std::unique_ptr<ZipReader> zip, std::string fileName)
{
    return s_Open->all.emplace_back(new Bundle(std::move(zip), std::move(fileName)));
}

std::shared_ptr<Bundle> Bundle::FromFile(const std::filesystem::path& path)
{
    return Open(AtPlace(path.string(), [&] { return std::make_unique<ZipReader>(path); }), path.string());
}

std::shared_ptr<Bundle> Bundle::FromMemory(std::string bytes, const std::string& fileName)
{
    return Open(AtPlace(fileName, [&] { return std::make_unique<ZipReader>(std::move(bytes)); }), fileName);
}

Bundle& Bundle::Builtin()
{
    // If opening throws, the pointer stays null and the next call tries again.
    if (!s_Open->builtin)
        s_Open->builtin = FromFile(Device::DataPath() / "builtin.vbund");
    return *s_Open->builtin;
}

void Bundle::ReleaseUnusedAssets()
{
    // Releasing one asset may leave those that it held unused.
    for (bool isDone = false; !isDone;) {
        // Keeps the assets alive until the pass is over, so that no destructor runs while a map is
        // being erased from. If asset A alone holds B, the first pass drops A, the second B, and
        // the third finds nothing and ends the loop.
        std::vector<std::shared_ptr<Asset>> unused;
        for (const auto& bundle : s_Open->all)
            std::erase_if(bundle->m_Assets, [&](const auto& entry) {
                // A count of 1 means that the map is the sole owner. The null of an asset still
                // being loaded counts 0 and so stays.
                const bool isUnused = entry.second.use_count() == 1;
                if (isUnused)
                    unused.push_back(entry.second);
                return isUnused;
            });
        isDone = unused.empty();
    }
}

std::shared_ptr<Asset> Bundle::Load(std::string_view name, const AssetType& type)
{
    const std::string key = ToLower(name).append(type.extension);
    if (const auto known = m_Assets.find(key); known != m_Assets.end()) {
        // The null marker set below is still there, so this request came from within the loading
        // of the same asset.
        if (!known->second)
            throw DataError(Format("\"{0}/{1}\" needs itself", m_Name, name));
        return known->second;
    }
    const std::string* storedName = m_Zip ? m_Zip->Find(key) : nullptr;
    if (!storedName)
        return nullptr;

    // Copied, because storedName points into the zip reader and would dangle if the bundle were
    // unloaded during the load.
    const std::string entry = *storedName;
    // Takes the case from the file: asking for "hero" where "Hero.rig" is stored gives the name
    // "Hero".
    const std::string assetName = entry.substr(0, name.size());
    m_Assets[key] = nullptr;
    try {
        auto asset =
            AtPlace(m_FileName + ": " + entry, [&] { return type.load({*this, assetName, m_Zip->Read(key)}); });
        asset->SetName(assetName);
        return m_Assets[key] = std::move(asset);
    } catch (...) {
        // Without this the marker would remain, and a later attempt would report that the asset
        // needs itself.
        m_Assets.erase(key);
        throw;
    }
}

std::vector<std::string> Bundle::AssetNames(std::string_view extension) const
{
    std::vector<std::string> names;
    if (m_Zip)
        for (const std::string& entry : m_Zip->Names())
            if (ToLower(entry).ends_with(extension))
                names.push_back(entry.substr(0, entry.size() - extension.size()));
    return names;
}

bool Bundle::HasEntry(std::string_view entry) const
{
    return m_Zip && m_Zip->Find(entry);
}

std::string Bundle::ReadEntry(std::string_view entry) const
{
    return AtPlace(Format("{0}: {1}", m_FileName, entry), [&] {
        // Checked within AtPlace, like the read itself, so that both errors are handled alike.
        if (!m_Zip)
            throw DataError("The bundle has been unloaded");
        return m_Zip->Read(entry);
    });
}

void Bundle::Unload()
{
    m_Zip.reset();
    // The member is already empty when the old assets are destroyed, so a destructor that reaches
    // this bundle sees no half-destroyed map.
    std::exchange(m_Assets, {});
    // This may end the bundle's life, so it comes last.
    if (s_Open.Exists())
        std::erase_if(s_Open->all, [this](const auto& bundle) { return bundle.get() == this; });
}

std::shared_ptr<Asset> ResolveAsset(std::string_view reference, const AssetType& type)
{
    // The first slash separates the two, so "ui/icons/star" means "icons/star" in the bundle "ui".
    const std::size_t slash = reference.find('/');
    if (slash == reference.npos)
        throw DataError(Format("\"{0}\" is not of the form \"bundle/asset\"", reference));
    const std::string bundleName = ToLower(reference.substr(0, slash));
    // Opening it puts it on the list that is searched below.
    if (bundleName == BuiltinName)
        Bundle::Builtin();

    // Bundles in different folders may share a name, and loading may open the built-in one.
    bool isOpen = false;
    // An index and a copied pointer, because Load may append to the list and move its elements.
    // Among bundles of the same name, the first that has the asset wins.
    for (std::size_t i = 0; i < s_Open->all.size(); ++i) {
        const std::shared_ptr<Bundle> bundle = s_Open->all[i];
        if (bundle->Name() != bundleName)
            continue;
        isOpen = true;
        if (auto asset = bundle->Load(reference.substr(slash + 1), type))
            return asset;
    }
    // substr(1) drops the dot, so ".rig" reads as "rig".
    throw DataError(
        Format("There is no {0} \"{1}\"{2}", type.extension.substr(1), reference, isOpen ? "" : " in any open bundle"));
}

} // namespace Engine
