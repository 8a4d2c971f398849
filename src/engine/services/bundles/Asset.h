#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

class Bundle;

// What an asset is read from: one entry of a bundle.
struct AssetSource {
    Bundle& bundle;
    std::string name;
    std::string bytes;
};

// Shared, loaded content. A type that bundles can hold declares
//
//     static constexpr std::string_view Extension = ".rig";
//     static std::shared_ptr<Rig> Load(AssetSource source);    // throws a DataError when it is damaged
class Asset {
public:
    virtual ~Asset() = default;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

private:
    std::string m_Name;
};

struct AssetType {
    std::string_view extension;
    std::shared_ptr<Asset> (*load)(AssetSource);
};

template <class T>
inline constexpr AssetType AssetTypeOf{
    T::Extension, [](AssetSource source) -> std::shared_ptr<Asset> { return T::Load(std::move(source)); }};

// The asset that content names as "bundle/asset", where "bundle" is the file name, without folder and ending,
// of an open bundle or of the built-in one ("builtin"). Throws a DataError when it leads nowhere.
std::shared_ptr<Asset> ResolveAsset(std::string_view reference, const AssetType& type);

template <class T>
std::shared_ptr<T> ResolveAsset(std::string_view reference)
{
    return std::static_pointer_cast<T>(ResolveAsset(reference, AssetTypeOf<T>));
}

} // namespace Engine
