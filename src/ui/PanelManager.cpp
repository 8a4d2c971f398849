/*
 * Loads a panel's template, puts a copy under the canvas and removes it again by name. Opening
 * runs from start to end within the call: the copy is named, given its fonts and placed before the
 * callback sees it. The name given on opening is the one that closing searches for.
 */
#include "ui/PanelManager.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Template.h"
#include "framework/resources/ResourceManager.h"
#include "ui/GuiCanvas.h"
#include "ui/graphics/TextFonts.h"

namespace Framework {

namespace {

// The local z of an opened panel.
constexpr float PanelDepth = 5;

} // namespace

void PanelManager::OpenPanel(const std::string& bundleName, const std::string& assetName, const OnOpened& onOpened)
{
    const auto asset = ResourceManager::Instance().LoadAsset<Engine::Template>(bundleName, assetName);
    if (!asset)
        return;

    const Engine::RectTransform* canvas = Gui::GuiCanvas::RectTransform();
    Engine::SceneObject* panel = Engine::Instantiate(asset->Root(), canvas ? canvas->GetTransform() : nullptr);
    // ClosePanel finds the panel by this name, so it must stay the plain asset name.
    panel->SetName(assetName);
    LoadFont(panel);

    Engine::Transform& transform = *panel->GetTransform();
    transform.SetLocalScale(Vector3(1));
    transform.SetLocalEulerAngles(Vector3(0));
    transform.SetLocalPosition({0, 0, PanelDepth});
    // Without a rect or a canvas there is nothing to fit to, and the panel keeps its own size.
    if (Engine::RectTransform* rect = transform.GetRectTransform(); rect && canvas) {
        rect->SetOffsets({}, {});
        rect->SetSize(canvas->Size());
    }
    // Calling an empty std::function throws, and CreatePanel may pass one.
    if (onOpened)
        onOpened(panel);
}

void PanelManager::CreatePanel(const std::string& bundleName, const std::string& assetName)
{
    OpenPanel(bundleName, assetName, {});
}

void PanelManager::CreatePanel(const std::string& bundleName, const OnOpened& onOpened)
{
    // "ui/shop" gives the asset "shop". With no slash the search returns npos, which wraps to 0
    // when 1 is added, so the whole name is used.
    OpenPanel(bundleName, bundleName.substr(bundleName.find_last_of("/\\") + 1), onOpened);
}

void PanelManager::ClosePanel(const std::string& panelName)
{
    // The parent is searched for by tag only while none is held.
    if (const Engine::SceneObject* canvas = m_Parent ? nullptr : Engine::SceneObject::FindWithTag("Canvas"))
        m_Parent = canvas->GetTransform();
    if (const Engine::Transform* panel = m_Parent ? m_Parent->Find(panelName) : nullptr)
        Engine::Destroy(panel->GetSceneObject());
}

void PanelManager::LoadFont(Engine::SceneObject* panel)
{
    for (Gui::TextHelper* helper : panel->GetComponentsInChildren<Gui::TextHelper>(true))
        helper->LoadFont();
}

void PanelManager::LoadScene(const std::string& name)
{
    Engine::LoadScene(name);
}

// Scenes are small enough to load between two frames.
void PanelManager::LoadSceneAsync(const std::string& name)
{
    Engine::LoadScene(name);
}

} // namespace Framework
