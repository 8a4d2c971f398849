#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

// Content or outside data that is not what it should be. The text names the file and the place.
class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Runs `function`, and puts "`place`: " before the text of a DataError that leaves it.
template <class Function>
decltype(auto) AtPlace(std::string_view place, Function&& function)
{
    try {
        return function();
    } catch (const DataError& error) {
        throw DataError(std::string(place) + ": " + error.what());
    }
}

// A JSON value whose objects keep their order. Asking for the wrong type throws a DataError.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool value);
    Json(int value);
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    Json(Array value);
    Json(Object value);

    // Comments are allowed. A DataError gives line and column.
    static Json Parse(std::string_view text);
    // On one line.
    std::string Dump() const;

    bool IsNull() const { return m_Value.index() == 0; }
    bool IsBool() const { return std::holds_alternative<bool>(m_Value); }
    bool IsNumber() const { return std::holds_alternative<double>(m_Value); }
    bool IsString() const { return std::holds_alternative<std::string>(m_Value); }
    bool IsArray() const { return std::holds_alternative<Array>(m_Value); }
    bool IsObject() const { return std::holds_alternative<Object>(m_Value); }

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    // A member of an object, or null.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    // A member or item that must be there.
    const Json& At(std::string_view key) const;
    const Json& At(std::size_t index) const;
    // Adds or replaces a member; a null value becomes an object first.
    void Set(std::string_view key, Json value);

private:
    std::variant<std::monostate, bool, double, std::string, Array, Object> m_Value;
};

} // namespace Engine
