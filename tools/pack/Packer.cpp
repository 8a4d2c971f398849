/*
 * Plans one job for each bundle to be made from the content folder, runs them in parallel and
 * finishes with the rigs. Packer's Plan methods create the bundles and queue the jobs on one
 * thread; the jobs then fill their bundles while reading the shared parts, inputs and cache. Rigs
 * come last because they need the names of the sprites that the atlas jobs have made. BuildPackage
 * uses a Packer once, since Build moves the package out of it.
 */
#include "pack/Packer.h"

#include "engine/core/Files.h"
#include "engine/core/text/Strings.h"
#include "pack/Jobs.h"
#include "pack/Rigs.h"
#include "pack/Templates.h"
#include "pack/art/Atlas.h"
#include "pack/sound/Sound.h"
#include "pack/tables/Tables.h"

namespace Pack {

namespace {

const std::string BundleRoot = "game_quorra/";

// Holds references to the inputs and the cache, so both must outlive it.
class Packer {
public:
    Packer(const Inputs& inputs, const Cache& cache) : m_Inputs(inputs), m_Content(inputs.content), m_Cache(cache) {}

    Package Build()
    {
        // The parts are read before any job runs; from then on the jobs share them without a lock,
        // so they may not be changed.
        m_Parts = ReadDefinitions(m_Content / "templates/parts");
        PlanAtlases();
        PlanTemplates();
        m_Jobs.push_back([this] { AddBuiltinAssets(); });
        m_Jobs.push_back([this] { AddDemoAssets(); });
        m_Jobs.push_back([this] { m_Package.looseFiles = BuildTables(m_Content / "tables", m_Cache); });
        // The bundle is looked up while the job is being queued, not inside it, because the lookup
        // may insert into the shared map.
        m_Jobs.push_back([this, &bundle = Bundle(BundleRoot + "music")] {
            AddSounds(m_Content / "sound", m_Inputs.soundFont, m_Cache, bundle);
        });

        // Each job fills a bundle of its own.
        ForEachInParallel(m_Jobs.size(), [this](std::size_t i) { m_Jobs[i](); });

        // The sprite entries are complete only when all jobs have ended.
        const std::set<std::string> sprites = SpriteNames();
        AddRigs(ReadDefinitions(m_Content / "rigs"), sprites, Bundle(BundleRoot + "rigs"));
        return std::move(m_Package);
    }

private:
    // Makes the bundle if it is new: "game_quorra/ui/Shop" leads to "game_quorra/ui/shop.vbund".
    // Later insertions do not move it, so queued jobs can hold the reference. Two threads must not
    // call this at once.
    BundleDraft& Bundle(const std::string& path) { return m_Package.bundles[Engine::ToLower(path) + ".vbund"]; }

    Path CommonSheet() const { return m_Content / "art/common.svg"; }

    void PlanAtlases()
    {
        // The job copies `folder`, which is gone by the time it runs. The "builtin" folder is left
        // to AddBuiltinAssets.
        for (const Path& folder : FoldersIn(m_Content / "art"))
            if (folder.filename() != "builtin")
                m_Jobs.push_back([this, folder, &bundle = Bundle(BundleRoot + "atlas/" + folder.filename().string())] {
                    bundle.Add(BuildAtlas(FilesBelow(folder, ".svg"), CommonSheet(), "", m_Cache));
                });
    }

    void PlanTemplates()
    {
        // `folder` is copied into the job for the same reason as in PlanAtlases, while `bundle`
        // refers to an element of the package, which stays.
        const auto plan = [this](const Path& folder, BundleDraft& bundle) {
            m_Jobs.push_back([this, folder, &bundle] { AddTemplates(ReadDefinitions(folder), m_Parts, bundle); });
        };
        for (const std::string group : {"prefab", "ui"})
            for (const Path& folder : FoldersIn(m_Content / "templates" / group))
                plan(folder, Bundle(BundleRoot + group + "/" + folder.filename().string()));
        plan(m_Content / "templates/font", Bundle("font"));
    }

    void AddBuiltinAssets()
    {
        BundleDraft& builtin = m_Package.builtin;
        // Each sheet gets pages of its own, or the first coin to drop would load the loading screen's pictures.
        const std::vector<Path> sheets = FilesBelow(m_Content / "art/builtin", ".svg");
        // The prefix also keeps the entries apart: "coins.svg" gives "coins_page0.png", where a
        // bare "page0.png" would clash with that of the next sheet.
        for (const Path& sheet : sheets)
            builtin.Add(BuildAtlas({sheet}, CommonSheet(), sheet.stem().string() + "_", m_Cache));
        // Without a drawing named "app_icon" this is empty, and Assemble leaves out "icon.png".
        m_Package.icon = BuildPicture(sheets, CommonSheet(), "app_icon", m_Cache);

        for (const char* folder : {"templates/builtin", "scenes"})
            AddTemplates(ReadDefinitions(m_Content / folder), m_Parts, builtin);

        for (const auto& [key, font] : ReadDefinitions(m_Content / "fonts"))
            builtin.AddJson(font.name + ".font", font.value);
        // The entry ends in ".ttf" whatever the extension of the font file is.
        for (const Path& face : m_Inputs.fontFaces)
            builtin.Add(face.stem().string() + ".ttf", Engine::Files::Read(face));

        // Shaders keep their subfolder in the entry, with forward slashes on each platform.
        // Settings below keep just the file's stem, so two of the same name in different
        // subfolders would clash.
        for (const Path& file : FilesBelow(m_Content / "shaders", ".shader"))
            builtin.Add(file.lexically_relative(m_Content / "shaders").generic_string(), Engine::Files::Read(file));
        for (const Path& file : FilesBelow(m_Content / "settings", ".json"))
            builtin.AddJson(file.stem().string() + ".settings", ReadJson(file));
    }

    void AddDemoAssets()
    {
        m_Package.demo.Add(BuildAtlas(FilesBelow(m_Content / "demo/art", ".svg"), CommonSheet(), "", m_Cache));
        Definitions parts = ReadDefinitions(m_Content / "demo/parts");
        // Inserting skips keys that are there already, so a demo part wins over a shared part of
        // the same name.
        parts.insert(m_Parts.begin(), m_Parts.end());
        AddTemplates(ReadDefinitions(m_Content / "demo/scenes"), parts, m_Package.demo);
    }

    std::set<std::string> SpriteNames() const
    {
        // The names take the form that AddRigs looks up: "Gold.sprite" in
        // "game_quorra/atlas/coins.vbund" is "coins/gold", and one in the builtin bundle starts
        // with "builtin/". Sprites of the demo are not included.
        std::set<std::string> names;
        const auto collect = [&](const std::string& atlas, const BundleDraft& bundle) {
            for (const auto& [entry, bytes] : bundle.Entries())
                if (entry.ends_with(".sprite"))
                    names.insert(Engine::ToLower(atlas + "/" + Path(entry).stem().string()));
        };
        collect("builtin", m_Package.builtin);
        for (const auto& [path, bundle] : m_Package.bundles)
            collect(Path(path).stem().string(), bundle);
        return names;
    }

    const Inputs& m_Inputs;
    const Path& m_Content;
    const Cache& m_Cache;
    Definitions m_Parts;
    Package m_Package;
    std::vector<std::function<void()>> m_Jobs;
};

} // namespace

Package BuildPackage(const Inputs& inputs, const Cache& cache)
{
    return Packer(inputs, cache).Build();
}

} // namespace Pack
