#pragma once

#include "engine/core/text/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/bundles/Asset.h"

namespace Engine {

// A subtree kept outside the scene to make copies of: `Instantiate(template.Root())`. It gets no callbacks
// but `OnAdded`, and no search finds it. The format is in docs/content.md.
class Template : public Asset {
public:
    static constexpr std::string_view Extension = ".template";
    static std::shared_ptr<Template> Load(AssetSource source);
    // A DataError names the object, the component and the field.
    static std::shared_ptr<Template> FromJson(const Json& description);

    SceneObject& Root() const { return *m_Objects.front(); }

private:
    SceneObject& Build(const Json& description, Transform* parent);
    static void LoadComponents(SceneObject& object, const Json& description);

    std::vector<std::unique_ptr<SceneObject>> m_Objects;
};

// Replaces every object that is not kept across scenes by the children of the built-in template `name`, at the
// start of the next frame. "bundle/name" takes the template from another open bundle.
void LoadScene(std::string name);
// For the frame loop.
void LoadRequestedScene();

} // namespace Engine
