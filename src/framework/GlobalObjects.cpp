/*
 * Supplies shared helpers for making scene objects and finding their way around the scene. Sprites
 * and templates come from the ResourceManager, and a template that loads is cloned and renamed
 * before it is returned. UI objects are made in the same way and then attached to a parent or the
 * canvas. Lookups report absence with null or an empty optional, so callers must test the result.
 */
#include "battle/roles/Role.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/assets/Sprite.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "framework/resources/ResourceManager.h"
#include "framework/texts/GameEnum.h"
#include "framework/util/NamedObject.h"
#include "framework/util/UtilScene.h"
#include "ui/GuiCanvas.h"
#include "world/cameras/GameCamera.h"
#include "world/frames/SpriteAnimation.h"
#include "world/models/RoleModel.h"

namespace Client::Global {

using Engine::SceneObject;
using Engine::Transform;
using Framework::ResourceManager;

namespace {

constexpr Vector3 FrameModelScale{1.6f, 1.6f, 1};

Framework::NamedObject s_BulletGroup("BulletGroup");
Framework::NamedObject s_RoleGroup("RoleGroup");

// Adds the components in the order of the template arguments, then scales the object. With a scale
// of 1.6 in x and y, a frame 100 wide is shown 160 wide, while z keeps its size.
template <class... Components>
SceneObject* CreateScaledObject(std::string name)
{
    SceneObject* object = SceneObject::Create(std::move(name));
    (object->AddComponent<Components>(), ...);
    object->GetTransform()->SetLocalScale(FrameModelScale);
    return object;
}

} // namespace

std::shared_ptr<Engine::Sprite> LoadSprite(std::string_view atlasName, std::string_view resName)
{
    return ResourceManager::Instance().LoadAsset<Engine::Sprite>(std::string("game_quorra/atlas/").append(atlasName),
                                                                 resName);
}

std::shared_ptr<Engine::Sprite> GetNationSprite(Nation country)
{
    const auto* attribute = GameEnum::GetAttribute<GameEditDisplayAttribute>(country);
    // A nation without the attribute, or with an empty display name, gives null and no load is
    // tried.
    return attribute && !attribute->Display.empty() ? LoadSprite("nationicon", attribute->Display) : nullptr;
}

void SetChildSprite(SceneObject* object, std::string_view childName, std::shared_ptr<Engine::Sprite> sprite)
{
    // An object without such a child renderer is passed over silently.
    if (auto* renderer = Framework::Util::Get<Engine::SpriteRenderer>(object, childName))
        renderer->SetSprite(std::move(sprite));
}

SceneObject* InstantiateGo(std::string_view abName, std::string_view assetName)
{
    const auto asset = ResourceManager::Instance().LoadAsset<Engine::Template>(abName, assetName);
    if (!asset) {
        Framework::Log::ShowError("the {0} of {1} is not found", abName, assetName);
        return nullptr;
    }
    auto* object = Engine::Instantiate(asset->Root());
    // The clone takes the asset's name, so later lookups by name can rely on it.
    object->SetName(std::string(assetName));
    return object;
}

SceneObject* CreateUI(std::string_view abName, std::string_view assetName, Transform* parent)
{
    auto* object = InstantiateGo(abName, assetName);
    // A null parent puts the object under the root of the GUI canvas. A failed load has already
    // been logged, and the null is passed on.
    if (object)
        object->GetTransform()->SetParent(parent ? parent : Gui::GuiCanvas::RectTransform()->GetTransform(), false);
    return object;
}

void SetRecursiveLayer(Transform* transform, int layer)
{
    transform->GetSceneObject()->SetLayer(layer);
    // Layers are set one object at a time, so the whole subtree has to be walked.
    for (Transform* child : transform->Children())
        SetRecursiveLayer(child, layer);
}

void ShowEffect(Transform* effect, bool show)
{
    if (effect)
        effect->GetSceneObject()->SetActive(show);
}

void DestroyGo(SceneObject* object)
{
    Engine::Destroy(object);
}

Transform* FindAllChild(Transform* parent, std::string_view name)
{
    // Follows the first child at each level and compares its name; siblings are not visited and
    // the start itself is not compared. If A holds B and C, and B holds D, then B and D are
    // compared and C is not.
    while (parent && parent->ChildCount() > 0) {
        parent = parent->GetChild(0);
        if (parent->Name() == name)
            return parent;
    }
    return nullptr;
}

SceneObject* GetBulletGroup()
{
    return s_BulletGroup.Get();
}

SceneObject* GetRoleGroup()
{
    return s_RoleGroup.Get();
}

GameCamera* GetCamera2D()
{
    const auto* camera = Engine::Camera::Main();
    // Null has two causes here: there is no main camera, or it has no GameCamera component.
    return camera ? camera->GetComponent<GameCamera>() : nullptr;
}

SceneObject* CreateFrameObject(std::string name)
{
    return CreateScaledObject<Engine::SpriteRenderer, SpriteAnimation>(std::move(name));
}

SceneObject* CreateUIFrameObject(std::string name)
{
    return CreateScaledObject<ImageAnimation>(std::move(name));
}

std::optional<float> DistanceOfLiveRole(const Role& role, Vector3 targetPos)
{
    // The model is reached only after the validity check, and an empty result keeps "no live role"
    // apart from a distance of 0.
    return role.IsValid() ? std::optional(role.GetRoleModel()->Distance2D(targetPos)) : std::nullopt;
}

} // namespace Client::Global
