#include "demo/DemoComponents.h"

#include "demo/checks/ShowDeviceInfo.h"
#include "demo/checks/TestBackground.h"
#include "demo/checks/TestCamera.h"
#include "demo/checks/TestDES.h"
#include "demo/coins/CoinAniController.h"
#include "demo/editor/CameraCon.h"
#include "demo/editor/FishCon.h"
#include "demo/editor/FishPathZemp.h"
#include "demo/editor/KingFishLine.h"
#include "demo/editor/PointCon.h"
#include "demo/editor/Probes.h"
#include "demo/editor/TestBezier.h"
#include "demo/flight/Parabola.h"
#include "demo/flight/TestBullet.h"
#include "demo/puzzles/JigsawBoard.h"
#include "demo/puzzles/Puzzle.h"
#include "demo/puzzles/Ui_S.h"
#include "demo/stage/EffectDirectors.h"
#include "demo/stage/Props.h"
#include "demo/stage/RoleModelDirector.h"
#include "demo/stage/WorldDirectors.h"

using Engine::ComponentTypes::Register;

void RegisterDemoComponents()
{
    // The path editor and its neighbours
    Register<FishPathZemp, PointCon, PointAxesCon, CameraCon, FishCon, KingFishLine, KingFishPoint, TestBezier>();
    Register<TouchPoint, ToyForce, EyePoint, DynamicLightEffect, BulletCollider>();

    // Small demos
    Register<Puzzle, JigsawBoard, Ui_S, Parabola, Parabola2, TestBullet1, TestBullet2>();
    Register<TestDES, TestBackground, TestCamera, ShowDeviceInfo, CoinAniController, CoinAnimation>();

    // What sets the scenes going
    Register<Demos::ButtonMessage, Demos::Launcher, Demos::LogView>();
    Register<Demos::BlurDirector, Demos::CoinFlightDirector, Demos::CoinPopupDirector, Demos::ModuleDirector>();
    Register<Demos::ParticleDirector, Demos::RoleModelDirector, Demos::ScrollDirector>();
    Register<Demos::FollowDirector, Demos::MoverDirector, Demos::PathEditorDirector, Demos::ProbeDirector>();
}
