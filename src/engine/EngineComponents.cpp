/*
 * Registers the engine's component types, so that templates can name them. The constructor of
 * `Runtime` calls this after it has reset the run-local values and before it loads the first
 * scene, whose templates may need the types.
 */
#include "engine/EngineComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ArmatureGraphic.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/layout/LayoutGroups.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Dropdown.h"
#include "engine/canvas/widgets/InputField.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/canvas/widgets/Scrollbar.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/meshes/Light.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/post/ColorGrading.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/renderers/TextMesh.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/ComponentType.h"
#include "engine/services/Audio.h"

namespace Engine {

using ComponentTypes::Register;

// A new component needs its header among the includes and its type in one of these calls.
// `Register` takes a single type or several, so the grouping is a matter of reading.
void RegisterEngineComponents()
{
    // Scene
    Register<BoxCollider2D>();
    // Both colliders come from `Collider.h`; a type need not have a header of its own name.
    Register<BoxCollider, SphereCollider, Rigidbody>();

    // Rendering
    Register<Camera, ColorGrading, SpriteRenderer, TextMesh, LineRenderer, ParticleSystem>();
    Register<Light, MeshRenderer>();

    // Canvas
    Register<RectTransform>();
    Register<Canvas>();
    Register<CanvasGroup>();
    Register<RectMask>();
    Register<EventSystem>();
    Register<Image>();
    // Comes without an include of its own, as do `ToggleGroup` and `ContentSizeFitter` below, so
    // removing a header that looks unrelated can break this list.
    Register<RawImage>();
    Register<Text>();
    Register<HorizontalLayoutGroup>();
    Register<VerticalLayoutGroup>();
    Register<GridLayoutGroup>();
    Register<ContentSizeFitter>();
    Register<LayoutElement>();
    Register<Button>();
    Register<Toggle>();
    Register<ToggleGroup>();
    Register<InputField>();
    Register<Scrollbar>();
    Register<ScrollRect>();
    Register<Dropdown>();

    // Animation
    Register<Animator, Armature, ArmatureGraphic, BoneFollower>();

    // Services
    Register<AudioListener, AudioSource>();
}

} // namespace Engine
