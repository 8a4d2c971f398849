/*
 * Wraps a JSON library behind a value type of its own. Parse lets the library read the text and
 * copies its tree into Json; Dump copies the other way and lets the library write. Typed reads go
 * through Holding, which ends in a DataError that quotes the value when the type is wrong. Find,
 * At and Set build on those reads and search members one after another.
 */
#include "engine/core/text/Json.h"

#include "engine/core/text/Format.h"
#include "engine/core/text/Strings.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace Engine {

namespace {

using Document = nlohmann::ordered_json;

// Deeper nesting is refused before anything recurses over it.
constexpr int DeepestNesting = 128;

// Recurses once per level of nesting, which the limit in Parse keeps small. Every number becomes a
// double, so whole numbers beyond 2^53 can be rounded. Null reaches the last line.
Json FromDocument(const Document& node)
{
    if (node.is_boolean())
        return node.get<bool>();
    if (node.is_number())
        return node.get<double>();
    if (node.is_string())
        return node.get<std::string>();
    if (node.is_array()) {
        Json::Array items;
        for (const Document& item : node)
            items.push_back(FromDocument(item));
        return items;
    }
    if (node.is_object()) {
        Json::Object members;
        for (const auto& [key, value] : node.items())
            members.emplace_back(key, FromDocument(value));
        return members;
    }
    return {};
}

Document ToDocument(const Json& value)
{
    if (value.IsBool())
        return value.AsBool();
    if (value.IsNumber()) {
        const double number = value.AsDouble();
        // Whole numbers are written as integers, 3 rather than 3.0. Below 1e15 the cast always
        // fits and loses nothing. NaN and infinity fail this test and stay doubles, which the
        // library writes as null.
        const bool isWhole = std::abs(number) < 1e15 && number == std::trunc(number);
        return isWhole ? Document(static_cast<std::int64_t>(number)) : Document(number);
    }
    if (value.IsString())
        return value.AsString();
    if (value.IsArray()) {
        Document items = Document::array();
        for (const Json& item : value.AsArray())
            items.push_back(ToDocument(item));
        return items;
    }
    if (value.IsObject()) {
        Document members = Document::object();
        for (const auto& [key, member] : value.AsObject())
            members[key] = ToDocument(member);
        return members;
    }
    return nullptr;
}

[[noreturn]] void Expected(std::string_view what, const Json& found)
{
    // Quoting only the start keeps a large object from flooding the message.
    throw DataError(Format("expected {0}, found {1}", what, Utf8::Substring(found.Dump(), 0, 40)));
}

template <class T, class Variant>
auto& Holding(Variant& variant, std::string_view what, const Json& value)
{
    // The result is const when the variant is, so one helper serves both versions of AsArray and
    // AsObject.
    if (auto* held = std::get_if<T>(&variant))
        return *held;
    Expected(what, value);
}

} // namespace

// The variant starts with its first alternative, which is what IsNull tests for.
Json::Json() = default;
Json::Json(bool value) : m_Value(value) {}
Json::Json(int value) : m_Value(double(value)) {}
Json::Json(double value) : m_Value(value) {}
// Without this overload a string literal would become a bool, because that conversion is built in
// and the one to std::string is not.
Json::Json(const char* value) : m_Value(std::string(value)) {}
Json::Json(std::string value) : m_Value(std::move(value)) {}
Json::Json(Array value) : m_Value(std::move(value)) {}
Json::Json(Object value) : m_Value(std::move(value)) {}

Json Json::Parse(std::string_view text)
{
    // Runs while the library parses, so deep input is stopped before FromDocument recurses. The
    // DataError is not one of the library's exceptions and passes the catch below; returning true
    // keeps the value.
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        if (depth > DeepestNesting)
            throw DataError("the values are nested too deeply");
        return true;
    };
    try {
        return FromDocument(Document::parse(text, limitDepth, true, true));
    } catch (const Document::exception& error) {
        // The library's own error code comes first, in brackets.
        const std::string_view message = error.what();
        // If there is no bracket, npos + 1 wraps to 0 and the whole message stays.
        throw DataError(std::string(Trim(message.substr(message.find(']') + 1))));
    }
}

std::string Json::Dump() const
{
    // Invalid UTF-8 is replaced instead of raising the library's exception. Expected relies on
    // that, since it calls Dump while it builds an error.
    return ToDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

bool Json::AsBool() const
{
    return Holding<bool>(m_Value, "true or false", *this);
}

int Json::AsInt() const
{
    const double number = AsDouble();
    // The range is tested before the cast, which is undefined for a value that does not fit. 2.5
    // and NaN fail the first comparison, 3e9 the last.
    if (number != std::trunc(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        Expected("a whole number", *this);
    return static_cast<int>(number);
}

float Json::AsFloat() const
{
    const double number = AsDouble();
    // 1e39 is refused here, as no finite float can hold it.
    if (std::abs(number) > std::numeric_limits<float>::max())
        Expected("a smaller number", *this);
    return static_cast<float>(number);
}

double Json::AsDouble() const
{
    return Holding<double>(m_Value, "a number", *this);
}

const std::string& Json::AsString() const
{
    return Holding<std::string>(m_Value, "a text", *this);
}

const Json::Array& Json::AsArray() const
{
    return Holding<Array>(m_Value, "a list", *this);
}

Json::Array& Json::AsArray()
{
    return Holding<Array>(m_Value, "a list", *this);
}

const Json::Object& Json::AsObject() const
{
    return Holding<Object>(m_Value, "an object", *this);
}

Json::Object& Json::AsObject()
{
    return Holding<Object>(m_Value, "an object", *this);
}

const Json* Json::Find(std::string_view key) const
{
    // On anything but an object AsObject throws, so null means only that the member is missing.
    for (const auto& [name, member] : AsObject())
        if (name == key)
            return &member;
    return nullptr;
}

Json* Json::Find(std::string_view key)
{
    // as_const selects the const version; without it this would call itself forever. The cast is
    // allowed because this object is not const here.
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::At(std::string_view key) const
{
    if (const Json* member = Find(key))
        return *member;
    throw DataError(Format("\"{0}\" is missing", key));
}

const Json& Json::At(std::size_t index) const
{
    // The message counts items, not positions: index 2 in a list of two asks for at least 3.
    if (index >= AsArray().size())
        Expected(Format("a list of at least {0}", index + 1), *this);
    return AsArray()[index];
}

void Json::Set(std::string_view key, Json value)
{
    // Only null is converted; any other value that is not an object makes Find throw.
    if (IsNull())
        m_Value = Object();
    // Adding a member can move the others in memory, so pointers and references from earlier calls
    // to Find or At must not be kept across Set.
    if (Json* member = Find(key))
        *member = std::move(value);
    else
        AsObject().emplace_back(key, std::move(value));
}

} // namespace Engine
