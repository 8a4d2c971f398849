#pragma once

#include <string>
#include <utility>

namespace Client {

// The display texts of one value of an enumeration.
struct GameEditAttribute {
    GameEditAttribute(std::string name) : Name(std::move(name)) {}
    GameEditAttribute(const GameEditAttribute&) = default;
    GameEditAttribute& operator=(const GameEditAttribute&) = default;
    virtual ~GameEditAttribute() = default;

    std::string Name; // Chinese
};

struct GameEditDisplayAttribute : GameEditAttribute {
    GameEditDisplayAttribute(std::string name, std::string display)
        : GameEditAttribute(std::move(name)), Display(std::move(display))
    {}

    std::string Display; // the English name; of a property, its Chinese format
};

struct GameEditLanguageAttribute : GameEditDisplayAttribute {
    GameEditLanguageAttribute(std::string name, std::string display, std::string name2, std::string display2)
        : GameEditDisplayAttribute(std::move(name), std::move(display)),
          Name2(std::move(name2)),
          Display2(std::move(display2))
    {}

    GameEditLanguageAttribute(std::string name, std::string name2)
        : GameEditLanguageAttribute(std::move(name), {}, std::move(name2), {})
    {}

    std::string Name2;    // of a property, its English name; of a weapon kind, its icon
    std::string Display2; // of a property, its English format
};

// A label for editing tools.
class EditorEnumAttribute {
public:
    explicit EditorEnumAttribute(std::string name, std::string display = {})
        : EditorEnumAttribute(0, std::move(name), std::move(display))
    {}

    EditorEnumAttribute(int id, std::string name, std::string display = {})
        : m_Id(id), m_Name(std::move(name)), m_Display(std::move(display))
    {}

    int ID() const { return m_Id; }
    const std::string& Name() const { return m_Name; }
    const std::string& Comment() const { return m_Name; }
    const std::string& Display() const { return m_Display; }

private:
    int m_Id;
    std::string m_Name;
    std::string m_Display;
};

} // namespace Client
