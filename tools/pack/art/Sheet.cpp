/*
 * Turns an SVG sheet into separate SVG documents, one for each symbol with a viewBox in each
 * colour variant. Constructing a Sheet loads the file, its includes and the common sheet, and
 * indexes their elements by id. Sized placement of symbols follows once that index is complete.
 * Drawing a symbol then wraps its shapes in the inherited styling, recolours the text, and follows
 * the references in the result to collect the definitions it needs.
 */
#include "pack/art/Sheet.h"

#include "engine/core/Files.h"
#include "engine/core/text/Format.h"
#include "engine/core/text/Strings.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <list>
#include <set>
#include <sstream>

namespace Pack {

using Engine::DataError;
using Engine::Format;

namespace {

// Kept as text because it stands in for an attribute and is parsed like one.
constexpr std::string_view DefaultScale = "2";
// In pixels, for the width and the height alike.
constexpr double LargestSide = 8192;

// Commas count as spaces, so "0,0 16,16" reads as four numbers. Too few numbers, other text or
// anything left over is an error.
template <std::size_t Count>
std::array<double, Count> Numbers(std::string_view what, std::string_view text)
{
    std::istringstream stream(Engine::ReplaceAll(text, ",", " "));
    std::array<double, Count> numbers{};
    for (double& number : numbers)
        stream >> number;
    if (std::string rest; !stream || stream >> rest)
        throw DataError(Format("{0} must be {1} number(s), not \"{2}\"", what, Count, text));
    return numbers;
}

std::string Print(pugi::xml_node node)
{
    // Raw format adds no indentation or line breaks, so the spacing of text elements does not
    // change.
    std::ostringstream stream;
    node.print(stream, "", pugi::format_raw);
    return std::move(stream).str();
}

// The colour or id that follows the '#' at `hash`.
std::string_view WordAfter(std::string_view text, std::size_t hash)
{
    // The result is a view into `text` and lasts no longer than it does.
    const std::string_view rest = text.substr(hash + 1);
    const auto isPart = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; };
    return {rest.begin(), std::ranges::find_if_not(rest, isPart)};
}

// The ids that `url(#id)` and `href="#id"` name.
std::vector<std::string> ReferencesIn(std::string_view text)
{
    std::vector<std::string> ids;
    // A '#' without one of these prefixes is skipped: url(#glow) yields "glow", while
    // fill="#9b4fe0" yields nothing.
    for (std::size_t hash = 0; (hash = text.find('#', hash)) != text.npos; ++hash) {
        const std::string_view before = text.substr(0, hash);
        if (before.ends_with("url(") || before.ends_with("url('") || before.ends_with("href=\""))
            ids.emplace_back(WordAfter(text, hash));
    }
    return ids;
}

// One recolouring of the sheet. A default one has no suffix and no replacements, and leaves names
// and text as they are.
struct Variant {
    std::string suffix;
    // Colours and ids in lower case, without their '#'.
    std::map<std::string, std::string> replacements;

    static Variant From(pugi::xml_node node)
    {
        Variant variant{node.attribute("suffix").value()};
        std::istringstream pairs(node.attribute("recolor").value());
        for (std::string pair; pairs >> pair;) {
            const auto sides = Engine::Split(pair, '=');
            if (sides.size() != 2 || !sides[0].starts_with('#') || !sides[1].starts_with('#'))
                throw DataError("recolor takes pairs like #9b4fe0=#7fd04a, not \"" + pair + "\"");
            // The key is put in lower case because Apply looks words up that way. If a colour is
            // listed twice, the last pair counts.
            variant.replacements[Engine::ToLower(sides[0].substr(1))] = sides[1].substr(1);
        }
        return variant;
    }

    // Replaces whole words after a '#', so a rule for #fff leaves #ffffff alone. References change
    // too: with #glow=#flame, url(#glow) becomes url(#flame), and the definition fetched later is
    // that of "flame".
    std::string Apply(std::string text) const
    {
        // The search goes on behind the '#' just handled, so a new word is not looked up again and
        // the pairs #aaa=#bbb #bbb=#aaa swap two colours.
        for (std::size_t hash = 0; !replacements.empty() && (hash = text.find('#', hash)) != text.npos; ++hash) {
            const std::string word = Engine::ToLower(WordAfter(text, hash));
            if (const auto replacement = replacements.find(word); replacement != replacements.end())
                text.replace(hash + 1, word.size(), replacement->second);
        }
        return text;
    }
};

// A sheet with everything that it can see.
class Sheet {
public:
    // The sheet itself is included first, which makes it the root document and lets its ids win
    // over those of the common sheet.
    Sheet(const Path& file, const Path& commonSheet) : m_File(file)
    {
        Include(file);
        // Include throws for a missing file, so the optional sheet is tested here.
        if (std::filesystem::exists(commonSheet))
            Include(commonSheet);
        // This waits until the includes are loaded, because a use may name a symbol from a later
        // document.
        for (const pugi::xml_document& document : m_Documents)
            for (const auto& use : document.select_nodes("//use[not(@width)]"))
                PlaceAsDrawn(use.node());
    }

    // Symbols and variants are taken from the sheet's own document; included ones serve as
    // definitions. A symbol "gem" and a variant with the suffix "_red" give "gem" and "gem_red".
    std::vector<Drawing> Drawings() const
    {
        // The one empty variant to start with is the plain drawing.
        std::vector<Variant> variants(1);
        for (const pugi::xml_node node : Root().children("variant"))
            variants.push_back(Variant::From(node));

        std::vector<Drawing> drawings;
        for (const auto& symbol : Root().select_nodes(".//symbol[@viewBox]"))
            for (const Variant& variant : variants)
                drawings.push_back(Engine::AtPlace(symbol.node().attribute("id").value(),
                                                   [&] { return Draw(symbol.node(), variant); }));
        return drawings;
    }

private:
    pugi::xml_node Root() const { return m_Documents.front().document_element(); }

    // What is included first wins: its ids hide later ones, and its style rules come last.
    void Include(const Path& file)
    {
        // Canonical paths make a file that is reached by several routes, or by a circle of
        // includes, load once.
        if (!m_Included.insert(std::filesystem::weakly_canonical(file)).second)
            return;
        if (!std::filesystem::exists(file))
            throw DataError("there is no sheet " + file.string());

        const std::string text = Engine::Files::Read(file);
        // The document must stay where it is: the loop below still uses it while nested calls
        // append more, which a list allows.
        pugi::xml_document& document = m_Documents.emplace_back();
        if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
            const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
            throw DataError(Format("line {0} of {1}: {2}", line, file.filename().string(), result.description()));
        }

        for (const auto& element : document.select_nodes("//*[@id]"))
            m_Elements.try_emplace(element.node().attribute("id").value(), element.node());
        std::string styles;
        // Styles inside a symbol are left out here because they are copied along with that symbol.
        for (const auto& style : document.select_nodes("//style[not(ancestor::symbol)]"))
            styles += Print(style.node());
        // Among equally specific CSS rules the last one wins. Putting later files in front
        // therefore lets a sheet override what it includes.
        m_Styles.insert(0, styles);
        for (const pugi::xml_node include : document.document_element().children("include"))
            Include(file.parent_path() / include.attribute("href").value());
    }

    // SVG stretches a symbol that is used without a size over the whole picture. Here it keeps its coordinates.
    void PlaceAsDrawn(pugi::xml_node use) const
    {
        const std::string_view target = use.attribute("href").as_string(use.attribute("xlink:href").value());
        // The first character of the target is dropped as its '#'. An unknown target, or one
        // without a viewBox, leaves the use unchanged.
        const auto symbol = target.empty() ? m_Elements.end() : m_Elements.find(std::string(target.substr(1)));
        if (symbol == m_Elements.end() || !symbol->second.attribute("viewBox"))
            return;
        const auto box = Numbers<4>("viewBox", symbol->second.attribute("viewBox").value());
        const char* const names[] = {"x", "y", "width", "height"};
        for (std::size_t i = 0; i < box.size(); ++i) {
            // A missing attribute counts as 0. For the viewBox "10 20 16 16", a use with x="5"
            // gets x=15, y=20, width=16 and height=16, so the shapes are moved by 5 and not
            // scaled.
            const double value = box[i] + use.attribute(names[i]).as_double();
            use.remove_attribute(names[i]);
            use.append_attribute(names[i]) = value;
        }
    }

    // The symbol's own attribute goes before the one on the root, which acts as a default for the
    // sheet. The view points into the document or at `fallback`.
    std::string_view Option(pugi::xml_node symbol, const char* name, std::string_view fallback) const
    {
        for (const pugi::xml_node node : {symbol, Root()})
            if (const auto attribute = node.attribute(name))
                return attribute.value();
        return fallback;
    }

    // The symbol's shapes, in groups that carry the styling of the sheet's root and of the symbol.
    std::string Body(pugi::xml_node symbol) const
    {
        // These describe the size and place of the source picture; the new outer svg element sets
        // its own.
        static const std::set<std::string_view> notStyling{"viewBox", "width", "height", "x", "y", "version"};
        pugi::xml_document body;
        // The root's group encloses the symbol's, so inherited styling from the root gives way to
        // the symbol's own.
        pugi::xml_node group = body;
        for (const pugi::xml_node source : {Root(), symbol}) {
            group = group.append_child("g");
            for (const pugi::xml_attribute attribute : source.attributes())
                if (!notStyling.contains(attribute.name()))
                    group.append_copy(attribute);
        }
        for (const pugi::xml_node child : symbol)
            group.append_copy(child);
        return Print(body);
    }

    // Adds the elements that `text` needs, directly or not, and that are not `present` yet.
    void AddDefinitions(const std::string& text, const Variant& variant, std::set<std::string>& present,
                        std::string& definitions) const
    {
        for (const std::string& id : ReferencesIn(text)) {
            // The id is recorded before its definition is followed, so circular references come to
            // an end and a shared gradient is written once.
            if (!present.insert(id).second)
                continue;
            const auto element = m_Elements.find(id);
            if (element == m_Elements.end())
                throw DataError("nothing has the id \"" + id + "\"");
            // Recolouring comes before the search for references, so that ids changed by the
            // variant are the ones followed.
            const std::string definition = variant.Apply(Print(element->second));
            definitions += definition;
            AddDefinitions(definition, variant, present, definitions);
        }
    }

    Drawing Draw(pugi::xml_node symbol, const Variant& variant) const
    {
        if (symbol.attribute("id").empty())
            throw DataError("a symbol with a viewBox needs an id");
        const auto [left, top, width, height] = Numbers<4>("viewBox", symbol.attribute("viewBox").value());

        Drawing drawing{symbol.attribute("id").value() + variant.suffix};
        drawing.place = m_File.string() + ": " + drawing.name;
        drawing.size = {width, height};
        drawing.scale = Numbers<1>("data-scale", Option(symbol, "data-scale", DefaultScale))[0];
        drawing.border = Numbers<4>("data-border", Option(symbol, "data-border", "0 0 0 0"));

        const std::string_view pivot = Option(symbol, "data-pivot", "center");
        if (pivot != "center" && pivot != "origin")
            throw DataError("data-pivot must be \"center\" or \"origin\"");
        // The viewBox "-4 0 16 16" has its origin at (4, 0) from the top left and its centre at
        // (8, 8).
        drawing.pivot = pivot == "center" ? std::array{width / 2, height / 2} : std::array{0 - left, 0 - top};

        // The small subtraction keeps a rounding error from adding a pixel. A width of 10.3 at
        // scale 2 is 20.6 pixels, which becomes 21 columns and a view 10.5 units wide.
        const double columns = std::ceil(width * drawing.scale - 1e-6);
        const double rows = std::ceil(height * drawing.scale - 1e-6);
        if (drawing.scale <= 0 || std::min(columns, rows) < 1 || std::max(columns, rows) > LargestSide)
            throw DataError(Format("a picture of {0} x {1} pixels cannot be packed", columns, rows));

        // Elements with ids inside the symbol are already in its body, so they must not be added
        // as definitions again.
        std::set<std::string> present;
        for (const auto& element : symbol.select_nodes(".//*[@id]"))
            present.insert(element.node().attribute("id").value());
        // The styles are part of the searched text, so gradients that a style rule names are found
        // as well.
        const std::string content = variant.Apply(m_Styles + Body(symbol));
        std::string definitions;
        AddDefinitions(content, variant, present, definitions);

        // The view grows to whole pixels, so that the scale is exact.
        drawing.svg =
            Format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                   R"(width="{0}" height="{1}" viewBox="{2} {3} {4} {5}"><defs>{6}</defs>{7}</svg>)",
                   columns, rows, left, top, columns / drawing.scale, rows / drawing.scale, definitions, content);
        return drawing;
    }

    Path m_File;
    // Owns the nodes that m_Elements refers to, and the root document is its first entry.
    std::list<pugi::xml_document> m_Documents;
    std::set<Path> m_Included;
    std::map<std::string, pugi::xml_node> m_Elements;
    std::string m_Styles;
};

} // namespace

// The drawings hold their text themselves, so the Sheet and its documents can go when this
// returns.
std::vector<Drawing> ReadSheet(const Path& file, const Path& commonSheet)
{
    return Engine::AtPlace(file.string(), [&] { return Sheet(file, commonSheet).Drawings(); });
}

} // namespace Pack
