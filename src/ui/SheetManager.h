#pragma once

#include "ui/ISheet.h"
#include "ui/controls/GuiControl.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Client {

// Opens and closes the screens.
class SheetManager {
public:
    // From the asset `assetName` of the bundle "game_quorra/ui/<bundleName>.vbund"; null when there is no such asset.
    template <class T>
    static T* OpenSheet(const std::string& bundleName, const std::string& assetName)
    {
        return static_cast<T*>(Open(bundleName, assetName, [](Engine::Transform* window) -> std::shared_ptr<ISheet> {
            return Gui::GuiControl::CreateWindow<T>(window);
        }));
    }

    template <class T>
    static T* OpenSheet(const std::string& assetName)
    {
        return OpenSheet<T>(assetName, assetName);
    }

    // The bundle and the asset are named like the class.
    template <class T>
    static T* OpenSheet()
    {
        return OpenSheet<T>(Engine::ClassName(typeid(T)));
    }

    // The first of that type that is open, or null.
    static ISheet* FindSheet(SheetType type);

    // Throws when that screen is of another class.
    template <class T>
    static T* GetSheet(SheetType type)
    {
        ISheet* sheet = FindSheet(type);
        return sheet ? &dynamic_cast<T&>(*sheet) : nullptr;
    }

    // In the order of opening.
    static std::vector<ISheet*> OpenSheets();

    static void CloseSheet(SheetType type);
    // With `isRecursive` the levels above it close too, the highest first.
    static void CloseSheet(SheetLevel level, bool isRecursive) { CloseSheet(static_cast<int>(level), isRecursive); }
    static void CloseSheet(int level, bool isRecursive);

private:
    using Factory = std::shared_ptr<ISheet> (*)(Engine::Transform*);

    static ISheet* Open(const std::string& bundleName, const std::string& assetName, Factory create);
};

} // namespace Client
