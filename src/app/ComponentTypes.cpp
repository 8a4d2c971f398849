/*
 * Hands the game's component classes to the engine's register, as template arguments and in groups
 * by area. The order of the groups carries no data from one call to the next. The game, the demos
 * and several benchmarks all go through this one function, so a class added here is known to each
 * of them.
 */
#include "app/ComponentTypes.h"

#include "battle/Map.h"
#include "engine/scene/ComponentType.h"
#include "framework/debug/DebugConsole.h"
#include "framework/debug/FPS.h"
#include "framework/startup/Main.h"
#include "framework/startup/UISheetLoading.h"
#include "platform/AdsController.h"
#include "platform/MainThreadQueue.h"
#include "platform/SDKController.h"
#include "platform/desktop/AdView.h"
#include "platform/device/MobilePhoto.h"
#include "platform/device/NativeReceivers.h"
#include "ui/FontAtlas.h"
#include "ui/drag/DragEventListener.h"
#include "ui/drag/DropIcon.h"
#include "ui/drag/MyDragEvent.h"
#include "ui/drag/MyDragItem.h"
#include "ui/graphics/CircleImage.h"
#include "ui/graphics/EventTriggerListener.h"
#include "ui/graphics/MeshModifiers.h"
#include "ui/graphics/TextFonts.h"
#include "ui/graphics/UIDepth.h"
#include "ui/screens/parts/Labels.h"
#include "ui/scrolling/SliderControl.h"
#include "ui/scrolling/VHScrollRect.h"
#include "world/SpriteBackground.h"
#include "world/bars/SpriteHammer.h"
#include "world/bars/SpriteOpenBox.h"
#include "world/cameras/BoundCamera2D.h"
#include "world/cameras/CameraAdjust.h"
#include "world/cameras/FollowCamera2D.h"
#include "world/coins/GoldEffect.h"
#include "world/drops/SpriteDrop.h"
#include "world/effects/AutoDestroy.h"
#include "world/effects/GameStoreController.h"
#include "world/effects/LoopBehaviours.h"
#include "world/effects/ParabolaBehaviour.h"
#include "world/effects/ScaleBehaviour.h"
#include "world/effects/SoundPlayer.h"
#include "world/frames/SpriteAnimation.h"
#include "world/images/RapidBlur.h"
#include "world/images/UIMoveEffect.h"
#include "world/images/UIParticleScale.h"
#include "world/images/UIParticleSystem.h"
#include "world/images/WaveTexture.h"
#include "world/paths/MoveFish.h"
#include "world/paths/MoveGold2D.h"

using Engine::ComponentTypes::Register;

// Benchmarks call this again for each of their runs within one process, so it has to stay harmless
// when repeated. A new component needs its header above and a place in one of these lists.
void RegisterGameComponents()
{
    // Framework
    Register<Main, Game, Framework::UISheetLoading, Framework::DebugConsole, Framework::FPS>();
    // Folder and namespace do not go together: these three headers all lie in world/effects, yet
    // the classes are split between Framework and Client.
    Register<Framework::AutoDestroy, Framework::SoundPlayer, Client::GameStoreController>();
    Register<Framework::ScaleBehaviour, Framework::ParabolaBehaviour, Framework::FlashBehaviour>();
    // These two have no header of their own name above; their declarations come in through another
    // of the includes. Before removing an include that looks idle, check for such classes.
    Register<Framework::PositionBehaviour, Framework::RotationBehaviour>();

    // Battle and world
    Register<Client::Map>();
    Register<BoundCamera2D, CameraAdjust, FollowCamera2D, GameCamera>();
    Register<Client::SpriteHammer, Client::SpriteHP, Client::SpriteHPBar, Client::SpriteOpenBox>();
    Register<Client::ImageAnimation, Client::SpriteAnimation, Client::SpriteBackground, Client::SpriteDrop>();
    // The plain and the 2D classes are separate types, so each is listed in its own right.
    Register<MovePath, MoveFish, MoveFish2D, MoveGold, MoveGold2D, Client::GoldEffect>();
    Register<Client::RapidBlur, Client::WaveTexture>();
    Register<Client::UIMoveEffect, Client::UIParticleScale, Client::UIParticleSystem>();

    // Interface
    Register<Client::LocalizedText>();
    Register<Framework::FontAtlas, Gui::TextExtend, Gui::TextHelper>();
    Register<Gui::BaseImage, Gui::CircleImage, Gui::EventTriggerListener, Gui::Gradient, Gui::TextSpacing,
             Gui::UIDepth>();
    Register<DragEventListener, DragIcon, DropIcon, MyDragEvent, MyDragItem>();
    Register<MyScrollRect, SliderControl, VHScrollRect>();

    // Platform
    Register<AdsController, AdView, MainThreadQueue, SDKStarter>();
    // The names in this group are in the global namespace, so they must not clash with the
    // engine's or with each other.
    Register<IOSIAP, MobilePhoto, PlatformBridge>();
}
