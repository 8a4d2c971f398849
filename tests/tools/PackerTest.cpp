/*
 * Builds small packages from sources that each test writes, and checks the sprites, templates,
 * rigs and file lists that come out, or the message when a source is wrong. Content, cache and
 * output lie side by side in one temporary folder. Reading an entry runs a whole build, so a test
 * can change a source and read the result at once; these builds share a cache, which puts its
 * handling of changed sources to the test as well.
 */
#include "pack/Packer.h"

#include "engine/core/Files.h"
#include "engine/core/text/Format.h"
#include "engine/services/Ciphers.h"
#include "pack/art/Picture.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using Engine::Json;
using testing::HasSubstr;

namespace {

class PackerTest : public testing::Test {
protected:
    void Write(const std::string& file, const std::string& text) { Engine::Files::Write(Content() / file, text); }

    void WriteSheet(const std::string& file, const std::string& elements)
    {
        Write(file, "<svg xmlns='http://www.w3.org/2000/svg'>" + elements + "</svg>");
    }

    Pack::Path Content() const { return m_Folder.Path() / "content"; }

    Pack::Package Build(const std::string& cache = "cache") const
    {
        // Builds with the same cache name reuse earlier work; another name makes the build start
        // from nothing.
        return Pack::BuildPackage({Content(), {}, IRONSTRIDE_SOUND_FONT}, Pack::Cache(m_Folder.Path() / cache));
    }

    std::string Entry(const std::string& bundle, const std::string& entry) const
    {
        // A bundle or entry that does not exist throws std::out_of_range, which a test below uses
        // to show that a sprite was not made.
        return Build().bundles.at("game_quorra/" + bundle + ".vbund").Entries().at(entry);
    }

    // "rrggbbaa" at a pixel of the sprite's rectangle.
    std::string ColorOf(const std::string& sprite, int x, int y) const
    {
        const Json description = Json::Parse(Entry("atlas/icons", sprite + ".sprite"));
        const auto page = Pack::Picture::FromPng(Entry("atlas/icons", description.At("texture").AsString() + ".png"));
        const Json& rect = description.At("rect");
        // The coordinates count from the corner of the sprite's rectangle, so negative ones reach
        // the guard pixels around it on the page.
        const auto [r, g, b, a] = page.At(rect.At(0).AsInt() + x, rect.At(1).AsInt() + y);
        return Engine::Format("{0:x2}{1:x2}{2:x2}{3:x2}", r, g, b, a);
    }

    TemporaryFolder m_Folder;
};

// Parsing and writing again removes the layout, so expected JSON can be spread over several lines.
std::string Compact(const std::string& json)
{
    return Json::Parse(json).Dump();
}

} // namespace

TEST_F(PackerTest, TrimsSpritesUnlessTheyAreSlicedAndGuardsTheirEdges)
{
    WriteSheet("art/icons/a.svg", R"(
        <symbol id="dot" viewBox="-10 -20 40 30" data-pivot="origin"><rect width="4" height="2" fill="#f00"/></symbol>
        <symbol id="panel" viewBox="0 0 8 8" data-border="1 2 3 4" data-scale="1"><rect width="4" height="8"/></symbol>)");

    const Json dot = Json::Parse(Entry("atlas/icons", "dot.sprite"));
    EXPECT_EQ(dot.At("size").Dump(), "[40,30]");
    // The origin lies 10 and 20 units inside a box that begins at -10, -20.
    EXPECT_EQ(dot.At("pivot").Dump(), "[10,20]");
    // The drawing begins at 10, 20 in the box, and one clear pixel before it takes half a unit at
    // two pixels per unit.
    EXPECT_EQ(dot.At("trim").Dump(), "[9.5,19.5]");
    // Four units at two pixels each, and a clear pixel on either side.
    EXPECT_EQ(dot.At("rect").At(2).AsInt(), 4 * 2 + 2);
    EXPECT_EQ(ColorOf("dot", 1, 1), "ff0000ff");
    // The clear edge keeps the red of its neighbour with no opacity, so that smoothing does not
    // darken the outline.
    EXPECT_EQ(ColorOf("dot", 0, 1), "ff000000");

    const Json panel = Json::Parse(Entry("atlas/icons", "panel.sprite"));
    // A sprite with a border keeps its full width of 8, although only the left 4 are painted,
    // because its border is measured from the edges of the box.
    EXPECT_EQ(panel.At("rect").At(2).AsInt(), 8);
    EXPECT_EQ(panel.At("border").Dump(), "[1,2,3,4]");
    // Outside the rectangle the corner pixel is repeated, so sampling at the edge does not pick up
    // a foreign colour.
    EXPECT_EQ(ColorOf("panel", -2, -2), "000000ff");
}

TEST_F(PackerTest, SpritesSeeOtherSheetsAndVariantsRecolourWhatTheyUse)
{
    WriteSheet("art/common.svg", "<style>.skin { fill: #AA00FF }</style>");
    WriteSheet(
        "art/other/parts.svg",
        R"(<symbol id="part" viewBox="-2 -2 4 4"><rect class="skin" x="-2" y="-2" width="2" height="4"/></symbol>)");
    WriteSheet("art/icons/a.svg", R"(<include href="../other/parts.svg"/>
        <variant suffix="_elite" recolor="#aa00ff=#00ff00 #00ff00=#0000ff"/>
        <symbol id="bug" viewBox="-8 -8 16 16"><use href="#part" x="1"/></symbol>)");

    EXPECT_EQ(ColorOf("bug", 1, 1), "aa00ffff");
    // A colour is replaced once: #aa00ff becomes #00ff00 and is not carried on to #0000ff by the
    // second rule. The case of the hex digits does not matter.
    EXPECT_EQ(ColorOf("bug_elite", 1, 1), "00ff00ff");
    // The part spans -2 to 0 and is moved by 1, so it begins at -1, which is 7 units into the box;
    // less half a unit for the edge, that is 6.5. Downwards it is 6 less 0.5.
    EXPECT_EQ(Json::Parse(Entry("atlas/icons", "bug.sprite")).At("trim").Dump(), "[6.5,5.5]");
    // A part from an included sheet can be used, but does not become a sprite of this atlas.
    EXPECT_THROW(Entry("atlas/icons", "part.sprite"), std::out_of_range);

    // Only the common style changes, not the sheet that holds the sprite, so a cache that looked
    // at the sprite's own sheet alone would return the old colour.
    WriteSheet("art/common.svg", "<style>.skin { fill: #123456 }</style>");
    EXPECT_EQ(ColorOf("bug", 1, 1), "123456ff") << "the cache must notice";
}

TEST_F(PackerTest, LaysTemplatesOverWhatTheyUse)
{
    Write("templates/parts/button.json", R"({"name": "button", "Image": {"sprite": "a", "color": "b"}, "Button": {},
        "children": [{"name": "Text", "Text": {"size": 1}, "Outline": {}}]})");
    // The first entry shares its name with the part that it uses, and does not count as using
    // itself. Within this file "button" then means that entry, which is how "buy" comes by the
    // colour "c".
    Write("templates/ui/SheetShop/shop.json", R"([
        {"name": "button", "use": "button", "Image": {"color": "c"}},
        {"name": "Shop", "children": [{"name": "buy", "use": "button", "Button": null, "children": [
            {"name": "icon"}, {"name": "Text", "Text": {"text": "Buy"}, "Outline": null}, {"name": "icon"}]}]}])");

    // Settings are merged one by one and null removes a component. A child with the name of an
    // inherited one is merged into it, in the inherited place; the two icons match nothing, so
    // both are added.
    EXPECT_EQ(Entry("ui/sheetshop", "Shop.template"), Compact(R"({"name": "Shop", "children": [
        {"name": "buy", "Image": {"sprite": "a", "color": "c"}, "children": [
            {"name": "Text", "Text": {"size": 1, "text": "Buy"}}, {"name": "icon"}, {"name": "icon"}]}]})"));
}

TEST_F(PackerTest, RigsInheritAndTheManifestFollowsTheirNames)
{
    WriteSheet("art/icons/a.svg", R"(<symbol id="leg" viewBox="0 0 1 1"/><symbol id="leg_elite" viewBox="0 0 1 1"/>)");
    Write("rigs/all.json", R"([
        {"name": "walker", "bones": [{"name": "leg", "at": [1, 2]}],
         "animations": {"walk": {"bones": {"leg": {}, "tail": {}}}}},
        {"name": "bug", "base": "walker", "suffix": "_elite", "bones": [{"name": "body"}, {"name": "leg", "parent": "body"}],
         "slots": [{"name": "leg", "show": ["icons/leg", "icons/plain"]}]}])");

    // The leg takes its place from the base and its parent from the heir. The suffix applies only
    // where such a sprite exists, so "icons/plain" stays as it is, and the movement of "tail" is
    // dropped because the rig has no such bone.
    EXPECT_EQ(Entry("rigs", "bug.rig"), Compact(R"({
        "bones": [{"name": "body"}, {"name": "leg", "at": [1, 2], "parent": "body"}],
        "slots": [{"name": "leg", "show": ["icons/leg_elite", "icons/plain"]}],
        "animations": {"walk": {"bones": {"leg": {}}}}, "name": "bug"})"));
    // The rigs depend on the atlas merely because their slots name its sprites.
    EXPECT_THAT(Build().Assemble("1").at("StreamingAssets/StreamingAssets"),
                HasSubstr(R"("game_quorra/rigs.vbund":["game_quorra/atlas/icons.vbund"])"));
}

TEST_F(PackerTest, GivesTheSameBytesAgainAndTouchesOnlyWhatChanged)
{
    WriteSheet("art/icons/a.svg", R"(<symbol id="dot" viewBox="0 0 4 4"><circle r="3"/></symbol>)");
    Write("sound/beep.json", R"({"name": "beep", "loudness": -20, "layers": [{"wave": "noise"}]})");
    Write("sound/tune.abc", "X:1\nN:1 bars\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\nCEGc|\n");
    Write("templates/prefab/map/a.json", R"({"name": "a"})");
    const Pack::Path output = m_Folder.Path() / "output";
    const Pack::FileMap first = Build().Assemble("1.0");
    Pack::SyncFolder(output, first);
    // The second build has a cache of its own, so equal bytes come from the build itself and not
    // from stored results.
    EXPECT_EQ(Pack::SyncFolder(output, Build("another cache").Assemble("1.0")), 0);

    const std::string& map = first.at("StreamingAssets/game_quorra/prefab/map.vbund");
    EXPECT_THAT(
        first.at("StreamingAssets/files.txt"),
        HasSubstr(Engine::Format("game_quorra/prefab/map.vbund|{0}|{1}\n", Engine::Ciphers::Md5(map), map.size())));

    // The map bundle was the only one made from templates; the art and the sounds must not be
    // written again.
    std::filesystem::remove_all(Content() / "templates");
    EXPECT_EQ(Pack::SyncFolder(output, Build().Assemble("1.0")), 4)
        << "the bundle, the manifest, the list, the version";
    EXPECT_FALSE(exists(output / "StreamingAssets/game_quorra/prefab/map.vbund"));
    // Both builds were given "1.0", so the difference has to come from the contents.
    EXPECT_NE(Engine::Files::Read(output / "version.txt"), first.at("version.txt"));
}

TEST_F(PackerTest, NamesTheFileAndThePlaceOfAFault)
{
    // Each case is a file, its faulty text and a part of the message. The ids 's' and 'S' collide,
    // so names must differ by more than case; the last tune announces nine bars and has one.
    const std::array<std::string, 3> cases[] = {
        {"art/x/a.svg", "<svg>\n<symbol></svg>", "a.svg: line 2"},
        {"art/x/a.svg", "<svg><symbol id='s' viewBox='0 0 1'/></svg>", "a.svg: s: viewBox"},
        {"art/x/a.svg", "<svg><symbol id='s' viewBox='0 0 1 1' fill='url(#no)'/></svg>",
         "s: nothing has the id \"no\""},
        {"art/x/a.svg", "<svg><symbol id='s' viewBox='0 0 1 1'/><symbol id='S' viewBox='0 0 1 1'/></svg>", "is taken"},
        {"scenes/a.json", R"({"name": "a", "children": [{"name": "b", "use": "no"}]})", "a.json: a: b: there is no"},
        {"scenes/a.json", R"([{"name": "a", "use": "b"}, {"name": "b", "use": "a"}])", "uses itself"},
        {"rigs/a.json", R"({"name": "a", "base": "a"})", "a.json: a: its bases go round"},
        {"sound/a.json", R"({"name": "a", "loudness": -1, "layers": [{}]})", "a.json: a: it would clip"},
        {"sound/a.json", R"({"name": "a", "loudness": -20, "layers": [{"gain": 0}]})", "a: it is silent"},
        {"sound/a.json", R"({"name": "a", "layers": [{"pich": 1}]})", "a: pich: there is no such setting"},
        {"sound/a.abc", "X:1\nN:9 bars\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCEGc|\n", "a.abc: it is not as many bars"},
    };
    for (const auto& [file, text, message] : cases) {
        // Clears away the previous case, whose fault would otherwise stop the build again.
        std::filesystem::remove_all(Content());
        Write(file, text);
        EXPECT_THAT([&] { Build(); }, testing::ThrowsMessage<Engine::DataError>(HasSubstr(message)));
    }
}
