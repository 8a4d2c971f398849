/*
 * Fits a centred viewport of the target proportions into the screen, and works it out again only
 * when the screen size changes.
 */
#include "world/cameras/CameraAdjust.h"

#include "engine/backend/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

void CameraAdjust::Update()
{
    const Vector2 screen = Engine::Screen::Size();
    if (std::exchange(m_FittedScreen, screen) == screen)
        return;
    const Vector2 scale = screen / Vector2(TargetWidth, TargetHeight);
    // The tighter axis gets 1: a screen of 1334 by 1500 has scales 1 and 2, so shares 1 and 0.5,
    // with a quarter of the height free at each end.
    const Vector2 share = std::min(scale.x, scale.y) / scale;
    if (auto* camera = GetComponent<Engine::Camera>())
        camera->SetViewport({(1 - share.x) / 2, (1 - share.y) / 2, share.x, share.y});
}

void CameraAdjust::DescribeFields(Engine::FieldList& fields)
{
    fields("TargetWidth", TargetWidth)("TargetHeight", TargetHeight);
}
