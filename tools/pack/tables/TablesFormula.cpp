/*
 * Compiles formulas and JSON values into closures that are run later against a Scope. ParseValue
 * chooses by JSON type and hands texts on to ParseFormula or ParseText. The Parser descends from
 * the loosest binding to the tightest, through Expression, Binary, Unary, Postfix and Primary;
 * each takes its part off the front of the remaining text and returns a closure built from those
 * below it. Names are looked up when a closure runs, so parsing needs no scope and one formula
 * serves for many rows.
 */
#include "pack/tables/TablesFormula.h"

#include "engine/core/math/Math.h"
#include "engine/core/text/Format.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Pack {

using Engine::DataError;
using Engine::Json;
using List = Value::List;

namespace {

constexpr int LongestRange = 100'000;

Value Add(const Value& left, const Value& right)
{
    // The left side decides: a list wants a list on its right, and anything else is added as
    // numbers, so texts throw.
    if (!left.IsList())
        return left.AsNumber() + right.AsNumber();
    // Copied because the list inside a Value is const and may be shared.
    List joined = left.AsList();
    joined.insert(joined.end(), right.AsList().begin(), right.AsList().end());
    return joined;
}

Value Range(const Value& first, const Value& last)
{
    // Written as a negation so that NaN is refused as well. 1..100000 just fits, as its difference
    // is 99,999.
    if (!(last.AsNumber() - first.AsNumber() < LongestRange))
        throw DataError("the range is too long");
    List numbers;
    // Adding the step to the first number keeps rounding errors from piling up. 3..1 gives an
    // empty list, and 1..3.5 gives 1, 2 and 3.
    for (int step = 0; first.AsNumber() + step <= last.AsNumber(); ++step)
        numbers.emplace_back(first.AsNumber() + step);
    return numbers;
}

// The cast turns the outcome of comparisons and logic into 1 or 0. Both sides must be numbers, so
// even == throws on texts.
template <class Operation>
Value Arithmetic(const Value& left, const Value& right)
{
    return static_cast<double>(Operation{}(left.AsNumber(), right.AsNumber()));
}

Value Remainder(const Value& left, const Value& right)
{
    return std::fmod(left.AsNumber(), right.AsNumber());
}

Value Power(const Value& left, const Value& right)
{
    return std::pow(left.AsNumber(), right.AsNumber());
}

struct Operator {
    std::string_view token;
    // A higher number binds tighter.
    int precedence;
    Value (*apply)(const Value&, const Value&);
};

constexpr int PowerPrecedence = 7;

// A token comes before any other that it starts with.
constexpr Operator Operators[] = {
    {"||", 1, Arithmetic<std::logical_or<>>},
    {"&&", 2, Arithmetic<std::logical_and<>>},
    {"==", 3, Arithmetic<std::equal_to<>>},
    {"!=", 3, Arithmetic<std::not_equal_to<>>},
    {"<=", 3, Arithmetic<std::less_equal<>>},
    {">=", 3, Arithmetic<std::greater_equal<>>},
    {"<", 3, Arithmetic<std::less<>>},
    {">", 3, Arithmetic<std::greater<>>},
    {"..", 4, Range},
    {"+", 5, Add},
    {"-", 5, Arithmetic<std::minus<>>},
    {"*", 6, Arithmetic<std::multiplies<>>},
    {"/", 6, Arithmetic<std::divides<>>},
    {"%", 6, Remainder},
    {"^", PowerPrecedence, Power},
};

Formula Constant(Value value)
{
    return [value](const Scope&) { return value; };
}

List EvaluateAll(const std::vector<Formula>& formulas, const Scope& scope)
{
    List values;
    values.reserve(formulas.size());
    for (const Formula& formula : formulas)
        values.push_back(formula(scope));
    return values;
}

Formula ListOf(std::vector<Formula> items)
{
    return [items](const Scope& scope) { return EvaluateAll(items, scope); };
}

Value Item(const Value& list, const Value& index)
{
    const double position = index.AsNumber();
    // Positions count from 0. The last test also catches NaN, which slips through the two
    // comparisons before it.
    if (position < 0 || position >= static_cast<double>(list.AsList().size()) || position != std::trunc(position))
        throw DataError(Engine::Format("the list has no item {0}", position));
    return list.AsList()[static_cast<std::size_t>(position)];
}

Value Member(const Value& record, const std::string& name)
{
    const auto member = record.AsRecord().find(name);
    if (member == record.AsRecord().end())
        throw DataError(Engine::Format("the record has no '{0}'", name));
    return member->second;
}

bool IsDigit(char character)
{
    // Without the cast, bytes beyond ASCII would be negative where char is signed, for which
    // std::isdigit is undefined.
    return std::isdigit(static_cast<unsigned char>(character));
}

bool IsNameCharacter(char character)
{
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
}

class Parser {
public:
    explicit Parser(std::string_view text) : m_Text(text), m_Rest(text) {}

    Formula ParseAll()
    {
        Formula formula = Expression();
        SkipSpace();
        // Without this, "1 2" would pass as 1 and the rest would be ignored.
        if (!m_Rest.empty())
            Fail("the end");
        return formula;
    }

private:
    Formula Expression()
    {
        Formula condition = Binary(0);
        if (!Take("?"))
            return condition;
        const Formula yes = Expression();
        Expect(":");
        const Formula no = Expression();
        // Runs just the chosen branch, which lets a recursive definition such as "f(n)" with "=n <
        // 2 ? 1 : n * f(n - 1)" come to an end.
        return [=](const Scope& scope) { return condition(scope).AsBool() ? yes(scope) : no(scope); };
    }

    // Takes the operators that bind tighter than `precedence`.
    Formula Binary(int precedence)
    {
        Formula left = Unary();
        while (true) {
            const Operator* next = std::ranges::find_if(Operators, [&](const Operator& o) { return Sees(o.token); });
            // An operator that binds no tighter is left to the caller. In 8 - 3 - 2 the inner call
            // stops at the second minus, which gives (8 - 3) - 2 = 3; in 2 + 3 * 4 it takes the
            // product first, which gives 14.
            if (next == std::end(Operators) || next->precedence <= precedence)
                return left;
            Expect(next->token);
            const bool groupsFromRight = next->precedence == PowerPrecedence;
            // One less for powers lets the inner call take a further ^, so 2 ^ 3 ^ 2 is 2 ^ 9 =
            // 512.
            const Formula right = Binary(next->precedence - groupsFromRight);
            // Both sides run, even for && and ||, so testing i > 0 does not shield list[i - 1] in
            // the same condition; ?: does.
            left = [left, right, next](const Scope& scope) { return next->apply(left(scope), right(scope)); };
        }
    }

    Formula Unary()
    {
        // The operand takes in powers but not products, so -2 ^ 2 is -4.
        if (Take("-"))
            return [operand = Binary(PowerPrecedence - 1)](const Scope& scope) { return -operand(scope).AsNumber(); };
        // Binds tighter than the binary operators: !a == b compares !a with b.
        if (Take("!"))
            return [operand = Unary()](const Scope& scope) { return operand(scope).AsBool() ? 0.0 : 1.0; };
        return Postfix(Primary());
    }

    Formula Postfix(Formula base)
    {
        // Each suffix wraps the base and goes through Postfix again, so f(1)[0].x is applied from
        // left to right.
        if (Take("("))
            return Postfix([base, arguments = ItemsUpTo(")", {})](const Scope& scope) {
                // Stays one expression because AsFunction refers into the temporary that base
                // returns.
                return base(scope).AsFunction()(EvaluateAll(arguments, scope));
            });
        if (Take("[")) {
            const Formula index = Expression();
            Expect("]");
            return Postfix([base, index](const Scope& scope) { return Item(base(scope), index(scope)); });
        }
        // Two dots are left for Binary, or a..b would be read as a member of a.
        if (!Sees("..") && Take("."))
            return Postfix([base, name = Name()](const Scope& scope) { return Member(base(scope), name); });
        return base;
    }

    Formula Primary()
    {
        if (Take("(")) {
            Formula inner = Expression();
            Expect(")");
            return inner;
        }
        if (Take("["))
            return ListOrComprehension();
        if (Take("'")) {
            // There is no escape, so a text cannot contain a single quote. Spaces inside the
            // quotes are kept.
            const std::string text = TakeWhile([](char character) { return character != '\''; });
            Expect("'");
            return Constant(text);
        }
        // The Take calls above have skipped the spaces, so the first character begins the token.
        if (!m_Rest.empty() && IsDigit(m_Rest[0]))
            return Number();
        return [name = Name()](const Scope& scope) { return scope.Get(name); };
    }

    Formula Number()
    {
        std::string digits = TakeWhile(IsDigit);
        // A dot belongs to the number only when a digit follows, which leaves 1..5 to be read as a
        // range.
        if (m_Rest.size() > 1 && m_Rest[0] == '.' && IsDigit(m_Rest[1])) {
            Expect(".");
            digits += "." + TakeWhile(IsDigit);
        }
        return Constant(Json::Parse(digits).AsDouble());
    }

    Formula ListOrComprehension()
    {
        if (Take("]"))
            return Constant(List{});
        const Formula item = Expression();
        // The space inside "for ", "in " and "if " keeps a longer word from matching.
        if (!Take("for "))
            return ListOf(ItemsUpTo("]", {item}));

        const std::string name = Name();
        Expect("in ");
        const Formula source = Expression();
        const Formula filter = Take("if ") ? Expression() : Constant(1.0);
        Expect("]");
        // [x * x for x in 1..4 if x % 2 == 0] gives [4, 16]. The source runs in the outer scope,
        // since the name has no value yet.
        return [=](const Scope& scope) {
            List items;
            Scope inner(&scope);
            const Value values = source(scope);
            for (const Value& value : values.AsList()) {
                inner.Define(name, value);
                if (filter(inner).AsBool())
                    items.push_back(item(inner));
            }
            return items;
        };
    }

    std::vector<Formula> ItemsUpTo(std::string_view end, std::vector<Formula> items)
    {
        // A comma is due before every item but the first, so "()" is valid and a comma right
        // before the end is not.
        while (!Take(end)) {
            if (!items.empty())
                Expect(",");
            items.push_back(Expression());
        }
        return items;
    }

    std::string Name()
    {
        SkipSpace();
        std::string name = TakeWhile(IsNameCharacter);
        if (name.empty())
            Fail("a name or a value");
        return name;
    }

    std::string TakeWhile(bool (*accepts)(char))
    {
        std::string taken(m_Rest.begin(), std::ranges::find_if_not(m_Rest, accepts));
        m_Rest.remove_prefix(taken.size());
        return taken;
    }

    void SkipSpace()
    {
        // Takes nothing but the space character, so a tab or line break between tokens is a fault
        // of syntax.
        TakeWhile([](char character) { return character == ' '; });
    }

    bool Sees(std::string_view token)
    {
        SkipSpace();
        return m_Rest.starts_with(token);
    }

    bool Take(std::string_view token)
    {
        const bool isNext = Sees(token);
        if (isNext)
            m_Rest.remove_prefix(token.size());
        return isNext;
    }

    void Expect(std::string_view token)
    {
        if (!Take(token))
            Fail(Engine::Format("'{0}'", token));
    }

    [[noreturn]] void Fail(std::string_view expected) const
    {
        // The position counts bytes from 1: "1 2" fails at character 3.
        throw DataError(Engine::Format("{0} is expected at character {1} of \"{2}\"", expected,
                                       m_Text.size() - m_Rest.size() + 1, m_Text));
    }

    std::string_view m_Text;
    std::string_view m_Rest;
};

Formula ParseText(std::string_view text)
{
    const std::size_t open = text.find("${");
    if (open == text.npos)
        return Constant(std::string(text));
    // The first brace ends the formula, so the formula cannot contain one, not even in quotes.
    const std::size_t close = text.find('}', open);
    if (close == text.npos)
        throw DataError(Engine::Format("'}' is missing in \"{0}\"", text));
    // "Lv ${n}!" splits into "Lv ", the formula n and "!", and the last part is searched for more
    // formulas in turn. The result is a text even if the formula gives a number.
    return [before = std::string(text.substr(0, open)), inside = ParseFormula(text.substr(open + 2, close - open - 2)),
            after = ParseText(text.substr(close + 1))](const Scope& scope) {
        return before + inside(scope).ToText() + after(scope).ToText();
    };
}

Formula ParseRecord(const Json& source, std::string_view language)
{
    std::vector<std::pair<std::string, Formula>> members;
    for (const auto& [name, member] : source.AsObject())
        members.emplace_back(name, ParseValue(member, language));
    // Members run in the scope around the record, so they cannot refer to each other.
    return [members](const Scope& scope) {
        Value::Record record;
        for (const auto& [name, member] : members)
            record.emplace(name, member(scope));
        return record;
    };
}

} // namespace

Formula ParseFormula(std::string_view text)
{
    return Parser(text).ParseAll();
}

Formula ParseValue(const Json& source, std::string_view language)
{
    if (source.IsBool())
        return Constant(source.AsBool() ? 1.0 : 0.0);
    if (source.IsNumber())
        return Constant(source.AsDouble());
    if (source.IsArray()) {
        std::vector<Formula> items;
        for (const Json& item : source.AsArray())
            items.push_back(ParseValue(item, language));
        return ListOf(std::move(items));
    }
    // A member "en" marks translations, so an ordinary record cannot use that name. The one chosen
    // is parsed in turn and may be a formula or a list.
    if (source.IsObject())
        return source.Find("en") ? ParseValue(source.At(language), language) : ParseRecord(source, language);
    const std::string_view text = source.AsString();
    return text.starts_with('=') ? ParseFormula(text.substr(1)) : ParseText(text);
}

} // namespace Pack
