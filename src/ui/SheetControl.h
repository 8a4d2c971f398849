#pragma once

#include "engine/core/RunLocal.h"
#include "ui/SheetManager.h"
#include "ui/controls/GuiButton.h"

namespace Client {

// What every screen class `T` has: a level, a type, and the instance that was last opened through the class.
template <class T, class Base>
class Sheet : public Base, public ISheet {
public:
    Sheet(Engine::Transform* window, SheetLevel level, SheetType type)
        : Base(window), m_SheetLevel(level), m_SheetType(type)
    {}

    // Null when the asset is missing.
    static T* OpenSheet() { return Remember(SheetManager::OpenSheet<T>()); }
    static T* OpenSheet(const std::string& assetName) { return Remember(SheetManager::OpenSheet<T>(assetName)); }
    // For a screen whose asset lies in a shared bundle.
    static T* OpenSheetFrom(const std::string& bundleName, const std::string& assetName)
    {
        return Remember(SheetManager::OpenSheet<T>(bundleName, assetName));
    }

    // Null unless it is open.
    static T* GetSheet()
    {
        Gui::GuiControl* sheet = *s_Sheet;
        return sheet && sheet->Window() ? static_cast<T*>(sheet) : nullptr;
    }

    static void CloseSheet()
    {
        if (const Sheet* sheet = GetSheet()) {
            *s_Sheet = nullptr;
            SheetManager::CloseSheet(sheet->m_SheetType);
        }
    }

    SheetLevel GetSheetLevel() const override { return m_SheetLevel; }
    SheetType GetSheetType() const override { return m_SheetType; }
    Gui::GuiControl* GetControl() override { return this; }

private:
    static T* Remember(T* sheet)
    {
        *s_Sheet = sheet;
        return sheet;
    }

    static inline Engine::RunLocal<Engine::Ref<Gui::GuiControl>> s_Sheet;

    SheetLevel m_SheetLevel;
    SheetType m_SheetType;
};

// A screen.
template <class T>
class SheetControl : public Sheet<T, Gui::GuiControl> {
public:
    using Sheet<T, Gui::GuiControl>::Sheet;
};

// A screen whose root is a button, so that a click on its blank space can close it. A click on any ray target that
// stands on the root, such as a panel, is not a click on the root.
template <class T>
class SheetButton : public Sheet<T, Gui::GuiButton> {
public:
    SheetButton(Engine::Transform* window, SheetLevel level, SheetType type)
        : Sheet<T, Gui::GuiButton>(window, level, type)
    {
        if (Engine::Button* backdrop = this->GetButton()) {
            backdrop->SetTakesClicksOnChildren(false);
            backdrop->SetStateColors(Engine::Color::White, Engine::Color::White);
        }
    }
};

} // namespace Client
