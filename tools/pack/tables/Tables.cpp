/*
 * Turns JSON table sources into the tab-separated texts that the game reads, one for each
 * language. BuildTables reads the shared definitions once and then builds the tables in parallel,
 * each through the cache. BuildTable runs the shared definitions in a scope above the built-in
 * functions and hands that scope to a TableBuilder. The builder first parses columns and nested
 * entries into formulas, then walks the entries and runs the formulas row by row, so a cell
 * inherited from a group is worked out anew in each row. A builder gathers its text as it goes and
 * serves for one table.
 */
#include "pack/tables/Tables.h"

#include "engine/core/text/Format.h"
#include "engine/core/text/Strings.h"
#include "pack/Jobs.h"
#include "pack/tables/TablesFormula.h"

#include <algorithm>
#include <cmath>

namespace Pack {

using Engine::AtPlace;
using Engine::DataError;
using Engine::Json;

namespace {

constexpr std::string_view SharedFolder = "shared";
// The code picks the translation inside a source; the second name is the folder of the output.
constexpr std::pair<std::string_view, std::string_view> Languages[] = {{"en", "english_reference"},
                                                                       {"zh", "chinese_reference"}};

struct Named {
    std::string name;
    Formula formula;
};

struct Column {
    std::string name;
    bool takesDecimals = false;
    // One for each depth of lists, the outermost first.
    std::string separators = "|,";
};

// An entry of "rows": one row, or a group whose cells are the defaults of the entries inside it.
struct Entry {
    std::vector<Named> loops;
    std::vector<Named> definitions;
    // Empty without an "if", which lets the entry through.
    Formula condition;
    // One for each column, in column order. An empty formula marks a cell that nothing has filled
    // yet.
    std::vector<Formula> cells;
    // Absent for a row, while an empty list is a group that writes nothing.
    std::optional<std::vector<Entry>> entries;
};

// "name(a, b)" defines a function, which sees the scope that it was defined in.
Named ParseDefinition(const std::string& key, Formula body)
{
    const std::size_t open = key.find('(');
    if (open == key.npos)
        return {key, std::move(body)};
    if (!key.ends_with(')'))
        throw DataError("')' is missing");
    // For "f(a, b)" this cuts out "a, b" and splits it; the names are trimmed when the function is
    // called.
    const auto parameters = Engine::Split(key.substr(open + 1, key.size() - open - 2), ',');
    return {key.substr(0, open), [=](const Scope& scope) {
                // The function refers to the scope, which therefore has to outlive it. Names are
                // looked up at the call, so a body can use itself and definitions that come after
                // it.
                return Value(Value::Function([=, &scope](const Value::List& arguments) {
                    return AtPlace(key, [&] {
                        ExpectArguments(arguments, parameters.size());
                        Scope call(&scope);
                        for (std::size_t i = 0; i < parameters.size(); ++i)
                            call.Define(std::string(Engine::Trim(parameters[i])), arguments[i]);
                        return body(call);
                    });
                }));
            }};
}

std::vector<Named> ParseDefinitions(const Json& source, std::string_view language)
{
    std::vector<Named> definitions;
    for (const auto& [key, value] : source.AsObject())
        definitions.push_back(AtPlace(key, [&] { return ParseDefinition(key, ParseValue(value, language)); }));
    return definitions;
}

void Define(const std::vector<Named>& definitions, Scope& scope)
{
    // Each formula runs at once and finds the names defined before it. Unless it is a function, it
    // cannot use the later ones of the same list.
    for (const auto& [name, formula] : definitions)
        scope.Define(name, AtPlace(name, [&] { return formula(scope); }));
}

// Lists become nested text: with the separators "|,", [[1, 2], [3]] gives "1,2|3".
std::string CellText(const Value& value, const Column& column, std::size_t depth = 0)
{
    if (!value.IsList()) {
        // The game would read such a cell as 0.
        if (value.IsNumber() && !column.takesDecimals && value.AsNumber() != std::trunc(value.AsNumber()))
            throw DataError(value.ToText() + " is not a whole number");
        std::string text = value.ToText();
        if (text.find_first_of("\t\r\n") != text.npos)
            throw DataError("a cell cannot hold a tab or a line break");
        return text;
    }
    // Refusing an empty list also ensures that pop_back below has a separator to remove.
    if (value.AsList().empty() || depth == column.separators.size())
        throw DataError("a list is empty or nested too deeply");
    std::string text;
    for (const Value& item : value.AsList())
        text += CellText(item, column, depth + 1) + column.separators[depth];
    text.pop_back();
    return text;
}

class TableBuilder {
public:
    explicit TableBuilder(std::string_view language) : m_Language(language) {}

    std::string Build(Json source, const Scope& shared)
    {
        const std::vector<Formula> defaults = ParseColumns(source);
        // ParseEntry takes a key that is not one of its own four words for a column, so these have
        // to go before it runs.
        for (const char* key : {"columns", "decimals", "separators"})
            RemoveMember(source, key);
        // The table as a whole is the outermost entry, so it may have loops, definitions and a
        // condition of its own.
        Expand(ParseEntry(source, defaults), shared, 0);
        return std::move(m_Text);
    }

private:
    std::vector<Formula> ParseColumns(const Json& source)
    {
        std::vector<Formula> defaults;
        for (const auto& [name, value] : source.At("columns").AsObject()) {
            m_Text += (m_Columns.empty() ? "" : "\t") + name;
            m_Columns.push_back({.name = name});
            // Null means no default: a row then has to get this cell from an entry, or WriteRow
            // throws.
            defaults.push_back(value.IsNull() ? nullptr : ParseCell(name, value));
        }
        m_Text += '\n';
        // Has to follow the loop above, since ColumnIndex throws on a column that is not yet
        // listed.
        if (const Json* decimals = source.Find("decimals"))
            for (const Json& name : decimals->AsArray())
                m_Columns[ColumnIndex(name.AsString())].takesDecimals = true;
        // Replaces the default as a whole, so a single character allows just one depth of lists.
        if (const Json* separators = source.Find("separators"))
            for (const auto& [name, characters] : separators->AsObject())
                m_Columns[ColumnIndex(name)].separators = characters.AsString();
        return defaults;
    }

    std::size_t ColumnIndex(const std::string& name) const
    {
        const auto column = std::ranges::find(m_Columns, name, &Column::name);
        if (column == m_Columns.end())
            throw DataError(Engine::Format("there is no column '{0}'", name));
        return static_cast<std::size_t>(column - m_Columns.begin());
    }

    Formula ParseCell(const std::string& column, const Json& value) const
    {
        return AtPlace(column, [&] { return ParseValue(value, m_Language); });
    }

    Entry ParseEntry(const Json& source, std::vector<Formula> defaults) const
    {
        Entry entry;
        entry.cells = std::move(defaults);
        for (const auto& [key, value] : source.AsObject()) {
            if (key == "for")
                entry.loops = ParseDefinitions(value, m_Language);
            else if (key == "let")
                entry.definitions = ParseDefinitions(value, m_Language);
            else if (key == "if")
                entry.condition = ParseValue(value, m_Language);
            else if (key != "rows")
                entry.cells[ColumnIndex(key)] = ParseCell(key, value);
        }
        // Has to follow the loop above: inner entries copy the cells, which must hold all of this
        // entry's own values wherever "rows" stands among the keys.
        if (const Json* rows = source.Find("rows")) {
            entry.entries.emplace();
            for (const Json& row : rows->AsArray())
                entry.entries->push_back(ParseEntry(row, entry.cells));
        }
        return entry;
    }

    // Runs the entry's loops from number `loop` inward.
    void Expand(const Entry& entry, const Scope& outer, std::size_t loop)
    {
        Scope scope(&outer);
        if (loop < entry.loops.size()) {
            const auto& [name, formula] = entry.loops[loop];
            // Runs in the scope of the loops before it and may use their names: with a from [1, 2]
            // and then b from 1..a, the pairs are 1 1, 2 1 and 2 2.
            const Value values = AtPlace(name, [&] { return formula(outer); });
            for (const Value& value : values.AsList()) {
                scope.Define(name, value);
                Expand(entry, scope, loop + 1);
            }
            return;
        }
        // Tested before the definitions, so the condition sees the loop names but not the entry's
        // own "let", and a skipped entry never runs its definitions.
        if (entry.condition && !AtPlace("if", [&] { return entry.condition(scope).AsBool(); }))
            return;
        // Runs once for each combination of loop values. Functions defined here may refer to the
        // scope because it lives until the inner entries are written.
        Define(entry.definitions, scope);
        if (!entry.entries)
            WriteRow(entry.cells, scope);
        else
            for (const Entry& inner : *entry.entries)
                Expand(inner, scope, 0);
    }

    void WriteRow(const std::vector<Formula>& cells, Scope& scope)
    {
        // Each row adds one text to m_Ids, so its size counts the rows written so far.
        const std::size_t number = m_Ids.size() + 1;
        // Comes after the "let" formulas have run, so those do not see this number, but the cells
        // do: "=row * 10" gives 10 in the first row and 20 in the second.
        scope.Define("row", static_cast<double>(number));
        for (std::size_t i = 0; i < cells.size(); ++i)
            m_Text += AtPlace("row " + std::to_string(number) + ", " + m_Columns[i].name, [&] {
                if (!cells[i])
                    throw DataError("the cell is missing");
                std::string text = CellText(cells[i](scope), m_Columns[i]);
                // The first column identifies the row. It is compared as text, so the number 1 and
                // the text "1" collide.
                if (i == 0 && !m_Ids.insert(text).second)
                    throw DataError(text + " is taken");
                return text + (i + 1 < cells.size() ? '\t' : '\n');
            });
    }

    std::string_view m_Language;
    std::vector<Column> m_Columns;
    std::set<std::string> m_Ids;
    std::string m_Text;
};

// The definitions of all shared files, in the order of their names.
Json ReadShared(const Path& folder)
{
    Json shared = Json::Object{};
    for (const Path& file : FilesBelow(folder, ".json")) {
        const Json definitions = ReadJson(file);
        AtPlace(file.string(), [&] {
            for (const auto& [key, value] : definitions.AsObject()) {
                // All files share one scope, so a repeated name is refused instead of letting the
                // order of the files decide.
                if (shared.Find(key))
                    throw DataError(key + " is defined twice");
                shared.Set(key, value);
            }
        });
    }
    return shared;
}

} // namespace

std::string BuildTable(const Json& source, const Json& shared, std::string_view language)
{
    Scope scope(&Scope::Root());
    // Parsed for the language in hand, since shared definitions may hold translations too.
    AtPlace(SharedFolder, [&] { Define(ParseDefinitions(shared, language), scope); });
    return TableBuilder(language).Build(source, scope);
}

FileMap BuildTables(const Path& folder, const Cache& cache)
{
    const Json shared = ReadShared(folder / SharedFolder);
    // Goes into the cache key of each table, because a change to a shared definition may alter any
    // of them.
    const std::string sharedText = shared.Dump();
    std::vector<Path> sources = FilesBelow(folder, ".json");
    // FilesBelow also finds files in subfolders, the shared ones among them. Tables are those
    // directly in the folder.
    std::erase_if(sources, [&](const Path& file) { return file.parent_path() != folder; });

    // Sized before the jobs start: each job writes to its own element, which needs no lock.
    std::vector<FileMap> tables(sources.size());
    ForEachInParallel(sources.size(), [&](std::size_t i) {
        const Json source = ReadJson(sources[i]);
        for (const auto& [language, output] : Languages)
            tables[i][Engine::Format("{0}/{1}.txt", output, sources[i].stem().string())] =
                cache.Get("table 1", Engine::Format("{0}{1}{2}", language, sharedText, source.Dump()), [&] {
                    return AtPlace(sources[i].string(), [&] { return BuildTable(source, shared, language); });
                });
    });

    FileMap files;
    for (FileMap& table : tables)
        files.merge(table);
    return files;
}

} // namespace Pack
