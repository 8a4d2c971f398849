#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Manager.h"

#include <functional>
#include <string>

namespace Framework {

// Puts interface assets on the canvas.
class PanelManager : public Manager<PanelManager> {
public:
    using OnOpened = std::function<void(Engine::SceneObject*)>;

    // Stretches a copy of the asset over the canvas and calls `onOpened` before returning. A missing asset does
    // nothing.
    void OpenPanel(const std::string& bundleName, const std::string& assetName, const OnOpened& onOpened);
    void CreatePanel(const std::string& bundleName, const std::string& assetName);
    // The asset is named like the last part of the bundle's path.
    void CreatePanel(const std::string& bundleName, const OnOpened& onOpened = {});
    void ClosePanel(const std::string& panelName);

    // Gives every text with a `TextHelper` its font.
    static void LoadFont(Engine::SceneObject* panel);

    static void LoadScene(const std::string& name);
    static void LoadSceneAsync(const std::string& name);

private:
    Engine::Ref<Engine::Transform> m_Parent;
};

} // namespace Framework
