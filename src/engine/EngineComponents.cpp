#include "engine/EngineComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ArmatureGraphic.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/ComponentType.h"
#include "engine/services/Audio.h"

namespace Engine {

using ComponentTypes::Register;

void RegisterEngineComponents()
{
    // Scene
    Register<BoxCollider2D>();

    // Rendering
    Register<Camera, ColorGrading, SpriteRenderer, TextMesh, LineRenderer, ParticleSystem>();

    // Canvas

    // Animation
    Register<Animator, Armature, ArmatureGraphic, BoneFollower>();

    // Services
    Register<AudioListener, AudioSource>();
}

} // namespace Engine
