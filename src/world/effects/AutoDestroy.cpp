/*
 * Start asks the engine to destroy the object after m_DestroyTime, and OnDestroy passes the news
 * on, except while the application is shutting down.
 */
#include "world/effects/AutoDestroy.h"

#include "engine/Runtime.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Framework {

void AutoDestroy::DescribeFields(Engine::FieldList& fields)
{
    fields("m_DestroyTime", m_DestroyTime);
}

void AutoDestroy::Start()
{
    Engine::Destroy(GetSceneObject(), m_DestroyTime);
}

void AutoDestroy::OnDestroy()
{
    if (m_OnCompleted && !Engine::Application::IsShuttingDown())
        m_OnCompleted(*this);
}

} // namespace Framework
