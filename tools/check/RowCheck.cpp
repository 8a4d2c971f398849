/*
 * Looks up the assets that a table row names and reports, under the row's place, those that do not
 * load. Require does the search for Sprite, Clip and Prefab, and Effect builds on Prefab.
 */
#include "check/RowCheck.h"

#include "engine/render/assets/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/services/Audio.h"
#include "world/effects/AutoDestroy.h"

namespace Check {

// Null means either that the name stands for none or that the asset failed to load; only the
// second is reported. The template can be defined here because only this file uses it.
template <class T>
std::shared_ptr<T> RowCheck::Require(const std::string& bundle, const std::string& name) const
{
    if (IsNone(name))
        return nullptr;
    auto asset = m_Catalog.Find<T>(bundle, name);
    Expect(asset != nullptr, Engine::Format("{0} has no {1} \"{2}\" that loads", bundle, T::Extension.substr(1), name));
    return asset;
}

void RowCheck::Expect(bool holds, const std::string& fault) const
{
    if (!holds)
        m_Report.Add(m_Place, fault);
}

void RowCheck::Sprite(const std::string& atlas, const std::string& name) const
{
    Require<Engine::Sprite>("atlas/" + atlas, name);
}

void RowCheck::Clip(const std::string& name) const
{
    Require<Engine::AudioClip>("music", name);
}

const Engine::SceneObject* RowCheck::Prefab(const std::string& bundle, const std::string& name) const
{
    // The bundle keeps the template alive.
    const auto prefab = Require<Engine::Template>("prefab/" + bundle, name);
    return prefab ? &prefab->Root() : nullptr;
}

void RowCheck::Effect(const std::string& name, const std::string& bundle) const
{
    // Prefab has already reported a template that fails to load, so null needs no second fault.
    if (const Engine::SceneObject* effect = Prefab(bundle, name))
        Expect(effect->GetComponent<Framework::AutoDestroy>(), "the effect \"" + name + "\" has no AutoDestroy");
}

} // namespace Check
