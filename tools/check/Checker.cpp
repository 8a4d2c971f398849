/*
 * Examines a package and returns its faults as lines of text. CheckPackage loads the assets of the
 * built-in bundle, of the bundles in the manifest and of the demos, then goes through the display
 * names and each language's texts and tables. One Report collects everything, and Report::Try
 * around single steps lets the others go on after an error. The bundles must be open before the
 * languages are checked, since the tables look their assets up in the catalog.
 */
#include "check/Checker.h"

#include "check/Catalog.h"
#include "check/Report.h"
#include "check/Tables.h"
#include "demo/Demos.h"
#include "engine/animation/Rig.h"
#include "engine/core/Files.h"
#include "engine/render/assets/Font.h"
#include "engine/render/assets/Material.h"
#include "engine/scene/Template.h"
#include "engine/services/Audio.h"
#include "engine/services/Device.h"
#include "engine/services/bundles/BundleManifest.h"
#include "engine/services/bundles/TextAsset.h"
#include "framework/texts/GameEnum.h"
#include "framework/texts/GameText.h"

namespace Check {

using namespace Client;
using namespace Engine;

namespace {

// Spaces and control characters are passed over. The fault text holds only the character, so
// Report joins all places that lack the same one into a single line.
void CheckCharacters(const std::string& place, std::string_view text, Report& report)
{
    for (const char32_t character : Utf8::Decode(text))
        if (character > ' ' && !Font::Default()->HasCharacter(character))
            report.Add(place, Format("the fonts lack {0} (U+{1:X4})", Utf8::Encode({&character, 1}), character));
}

// Loading an asset finds its unknown components and fields, and the assets that it names in vain.
void CheckBundle(Bundle& bundle, Report& report)
{
    for (const AssetType& type :
         {AssetTypeOf<Texture>, AssetTypeOf<Sprite>, AssetTypeOf<Font>, AssetTypeOf<Shader>, AssetTypeOf<AudioClip>,
          AssetTypeOf<SettingsAsset>, AssetTypeOf<Rig>, AssetTypeOf<Template>})
        for (const std::string& name : bundle.AssetNames(type.extension))
            report.Try([&] { bundle.Load(name, type); });

    // The whole entry is scanned as text, so characters are found without knowing which components
    // show them.
    for (const std::string& name : bundle.AssetNames(Template::Extension)) {
        const std::string entry = name + std::string(Template::Extension);
        report.Try([&] { CheckCharacters(bundle.Name() + "/" + name, bundle.ReadEntry(entry), report); });
    }
}

Catalog OpenBundles(Report& report)
{
    const std::filesystem::path folder = Device::StreamingAssetsPath();
    // An error here reaches the outer Try in CheckPackage and ends the check, as nothing else
    // lists the bundles.
    const auto manifest = Bundle::FromFile(folder / "StreamingAssets")->Load<BundleManifest>("AssetBundleManifest");
    if (!manifest)
        throw DataError("the package has no manifest");

    Catalog catalog;
    // A bundle that fails to open is reported and stays out of the catalog, so Find returns null
    // for its assets.
    for (const std::string& path : manifest->AllBundles())
        report.Try([&] { catalog.bundles.emplace(path, Bundle::FromFile(folder / path)); });
    return catalog;
}

template <class... Enums>
void CheckDisplayNames(Report& report)
{
    // The values only select an overload of DeclaredValues. The results form one braced list, so
    // they must all have the same type.
    for (const auto values : {DeclaredValues(Enums{})...})
        for (const auto& [value, attribute] : values) {
            std::string texts = attribute->Name;
            if (const auto* display = dynamic_cast<const GameEditDisplayAttribute*>(attribute))
                texts += display->Display;
            if (const auto* language = dynamic_cast<const GameEditLanguageAttribute*>(attribute))
                texts += language->Name2 + language->Display2;
            CheckCharacters("the display name " + attribute->Name, texts, report);
        }
}

void CheckLanguage(GameLanguage language, const std::string& folderName, const Catalog& catalog, Report& report)
{
    for (int id = 0; id < GameTextCount; ++id)
        CheckCharacters("the text " + GameEnum::Identifier(GameTextID(id)), GameText::GetText(language, GameTextID(id)),
                        report);

    const std::filesystem::path folder = Device::StreamingAssetsPath() / folderName;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        CheckCharacters(folderName + "/" + file.path().filename().string(), Files::Read(file), report);
    CheckTables(folder, catalog, report);
}

} // namespace

std::vector<std::string> CheckPackage()
{
    Report report;
    // Turns an error that stops the whole check into one more line, and keeps the faults found
    // before it.
    report.Try([&] {
        // Before any other bundle is open, because the first start has no other.
        CheckBundle(Bundle::Builtin(), report);

        const Catalog catalog = OpenBundles(report);
        for (const auto& [path, bundle] : catalog.bundles)
            CheckBundle(*bundle, report);
        CheckBundle(Demos::OpenBundle(), report);

        CheckDisplayNames<PropertyKind, Nation, WeaponKind, EquipType, FightMode>(report);
        CheckLanguage(GameLanguage::English, "english_reference", catalog, report);
        CheckLanguage(GameLanguage::Chinese, "chinese_reference", catalog, report);
    });
    return report.Lines();
}

} // namespace Check
