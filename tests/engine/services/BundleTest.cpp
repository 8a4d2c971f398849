/*
 * Checks how assets are found in bundles by name and type, how they refer to one another across
 * bundles, and how long they live. Most bundles are zipped in memory or in the temporary folder,
 * so each test decides the exact entries. Link is an asset whose loading resolves another asset,
 * which allows chains, missing ends and circles to be built from a few bytes. The remaining tests
 * cover damaged archives and the order of dependencies in a manifest.
 */
#include "engine/services/bundles/Bundle.h"

#include "engine/core/Files.h"
#include "engine/services/bundles/BundleManifest.h"
#include "engine/services/bundles/TextAsset.h"
#include "pack/Package.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Its bytes name the next link of a chain, or nothing.
struct Link : Asset {
    static constexpr std::string_view Extension = ".link";

    static std::shared_ptr<Link> Load(AssetSource source)
    {
        auto link = std::make_shared<Link>();
        // Resolving here makes loading recursive: the whole chain is loaded before its first link
        // is returned. Empty bytes end the chain.
        if (!source.bytes.empty())
            link->next = ResolveAsset<Link>(source.bytes);
        return link;
    }

    std::shared_ptr<Link> next;
};

using BundleTest = EngineTest;

} // namespace

TEST_F(BundleTest, LoadsByNameAndTypeWhateverTheCase)
{
    const auto file = m_Folder.Path() / "Notes.vbund";
    // Two entries share the stem "Intro" and differ only in type. The three bytes before "hello"
    // are a UTF-8 byte order mark, which Text() must not show.
    Files::Write(file, Pack::Zip({{"Intro.txt", "\xEF\xBB\xBFhello"}, {"Intro.settings", "[1]"}, {"b.txt", ""}}));
    const auto bundle = Bundle::FromFile(file);

    const auto text = bundle->Load<TextAsset>("INTRO");
    EXPECT_EQ(text->Name(), "Intro");
    EXPECT_EQ(ResolveAsset<TextAsset>("nOtes/intro"), text);
    EXPECT_EQ(bundle->Load<SettingsAsset>("intro")->Values().Dump(), "[1]");
    // The name exists, but only as a text, so the result is null and not an error.
    EXPECT_FALSE(bundle->Load<SettingsAsset>("b"));
    EXPECT_THAT(bundle->LoadAll<TextAsset>(), ElementsAre(text, testing::NotNull()));

    // Unloading ends the lookups, while an asset somebody still holds stays usable.
    bundle->Unload();
    EXPECT_EQ(text->Text(), "hello");
    EXPECT_FALSE(bundle->Load<TextAsset>("intro"));
    EXPECT_THROW(ResolveAsset<TextAsset>("notes/intro"), DataError);
}

TEST_F(BundleTest, ResolvesAcrossBundlesOfOneNameUntilTheRunEnds)
{
    // The name in a path is the file's stem, so "atlas/same.vbund" and "prefab/same.vbund" both
    // answer to "same".
    Bundle::FromMemory(Pack::Zip({{"a.link", "same/b"}, {"loop.link", "same/loop"}}), "atlas/same.vbund");
    EXPECT_THAT([] { ResolveAsset<Link>("same/a"); }, ThrowsMessage<DataError>(HasSubstr("a.link: There is no link")));
    EXPECT_THAT([] { ResolveAsset<Link>("same/loop"); }, ThrowsMessage<DataError>(HasSubstr("needs itself")));

    Bundle::FromMemory(Pack::Zip({{"b.link", ""}}), "prefab/same.vbund");
    // The earlier failure must not be remembered: "a" resolves now that a second bundle supplies
    // "b".
    auto first = ResolveAsset<Link>("same/a");
    const std::weak_ptr second = first->next;
    // The test holds only "a", which in turn holds "b", so neither counts as unused until `first`
    // is let go.
    Bundle::ReleaseUnusedAssets();
    EXPECT_EQ(ResolveAsset<Link>("same/a"), first);
    first.reset();
    Bundle::ReleaseUnusedAssets();
    EXPECT_TRUE(second.expired());

    Restart();
    EXPECT_THROW(ResolveAsset<Link>("same/b"), DataError);
}

TEST_F(BundleTest, DamageAnywhereGivesAnErrorNamingTheFileAndNeverWrongBytes)
{
    const std::string contents = "the only contents";
    const std::string good = Pack::Zip({{"note.txt", contents}});
    // Each position is tried twice: with seven bits of that byte inverted, and with the file cut
    // off just before it.
    for (std::size_t at = 0; at < good.size(); ++at) {
        std::string flipped = good;
        flipped[at] ^= 0x7f;
        for (const std::string& damaged : {flipped, good.substr(0, at)}) {
            try {
                // Damage to a name may simply hide the entry, so null is accepted. What does load
                // must have the exact contents.
                if (const auto note = Bundle::FromMemory(damaged, "bad.vbund")->Load<TextAsset>("note"))
                    EXPECT_EQ(note->Bytes(), contents) << at;
            } catch (const DataError& error) {
                EXPECT_THAT(error.what(), HasSubstr("bad.vbund"));
            }
        }
    }
    EXPECT_THAT([&] { Bundle::FromFile(m_Folder.Path() / "gone.vbund"); },
                ThrowsMessage<DataError>(HasSubstr("gone.vbund")));
}

TEST_F(BundleTest, TheManifestListsWhatIsNeededFirstAndSurvivesACircle)
{
    // "role" and "rigs" need each other. "art" precedes "rigs", which needs it, although "role"
    // lists them the other way round, and "role" is not among its own dependencies.
    const std::string description = R"({"bundles": {"role": ["rigs", "art"], "rigs": ["art", "role"], "art": []}})";
    const auto manifest = Bundle::FromMemory(Pack::Zip({{"m.manifest", description}}))->Load<BundleManifest>("m");
    EXPECT_THAT(manifest->AllDependencies("role"), ElementsAre("art", "rigs"));
    EXPECT_THAT(manifest->AllDependencies("unknown"), ElementsAre());
}
