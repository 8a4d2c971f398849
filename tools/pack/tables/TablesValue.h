#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Pack {

// What a table formula gives; cheap to copy. Truth is a number. Asking for the wrong type throws a DataError.
class Value {
public:
    using List = std::vector<Value>;
    using Record = std::map<std::string, Value, std::less<>>;
    using Function = std::function<Value(const List& arguments)>;

    Value(double number = 0) : m_Data(number) {}
    Value(std::string text) : m_Data(std::make_shared<const std::string>(std::move(text))) {}
    Value(List list) : m_Data(std::make_shared<const List>(std::move(list))) {}
    Value(Record record) : m_Data(std::make_shared<const Record>(std::move(record))) {}
    explicit Value(Function function) : m_Data(std::make_shared<const Function>(std::move(function))) {}

    bool IsNumber() const { return std::holds_alternative<double>(m_Data); }
    bool IsList() const { return std::holds_alternative<Shared<List>>(m_Data); }

    double AsNumber() const;
    bool AsBool() const { return AsNumber() != 0; }
    const List& AsList() const;
    const Record& AsRecord() const;
    const Function& AsFunction() const;
    // A text as it stands, a whole number in full, any other number to seven digits.
    std::string ToText() const;

private:
    template <class T>
    using Shared = std::shared_ptr<const T>;

    template <class T>
    const T& Get(std::string_view description) const;

    std::variant<double, Shared<std::string>, Shared<List>, Shared<Record>, Shared<Function>> m_Data;
};

// Named values, which hide those of the scope around them.
class Scope {
public:
    // The built-in functions.
    static const Scope& Root();

    explicit Scope(const Scope* outer) : m_Outer(outer) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    void Define(const std::string& name, Value value) { m_Values.insert_or_assign(name, std::move(value)); }
    const Value& Get(std::string_view name) const;

private:
    Scope(Value::Record values) : m_Values(std::move(values)) {}

    const Scope* m_Outer = nullptr;
    Value::Record m_Values;
};

void ExpectArguments(const Value::List& arguments, std::size_t count);

} // namespace Pack
