/*
 * Keeps returned objects inactive in a stack and hands them out again, so that copies of the
 * template are made only when none is waiting. Return paths meet in AddObjectToPool, which turns
 * down an object that already waits. Null or a wrong pool name ends in a logged error, and the
 * stack stays as it was.
 */
#include "framework/pools/SceneObjectPool.h"

#include "engine/core/Logger.h"
#include "engine/core/text/Format.h"

#include <algorithm>

namespace Framework {

SceneObjectPool::SceneObjectPool(std::string poolName, Engine::SceneObject* poolObjectTemplate, int initCount,
                                 int maxSize, Engine::Transform* poolRoot)
    : m_PoolName(std::move(poolName)),
      m_PoolObjectTemplate(poolObjectTemplate),
      m_PoolSize(initCount),
      m_MaxSize(maxSize),
      m_PoolRoot(poolRoot)
{
    for (int i = 0; i < initCount; ++i)
        if (auto* object = NewObjectInstance())
            AddObjectToPool(*object);
}

Engine::SceneObject* SceneObjectPool::NextAvailableObject()
{
    Engine::SceneObject* object = nullptr;
    // An object may have been destroyed while it waited; its entry then reads as null and is
    // dropped. With A, B and a destroyed one on the stack, two are popped and B is handed out,
    // still parented to the pool's root.
    while (!object && !m_AvailableObjStack.empty()) {
        object = m_AvailableObjStack.back();
        m_AvailableObjStack.pop_back();
    }
    if (!object)
        object = NewObjectInstance();
    if (object)
        object->SetActive(true);
    return object;
}

void SceneObjectPool::ReturnObjectToPool(Engine::SceneObject* object)
{
    if (object)
        AddObjectToPool(*object);
    else
        ReportWrongPool();
}

void SceneObjectPool::ReturnObjectToPool(std::string_view poolName, Engine::SceneObject* object)
{
    if (poolName == m_PoolName)
        ReturnObjectToPool(object);
    else
        ReportWrongPool();
}

void SceneObjectPool::ClearEmpty()
{
    // The stack is emptied before anything is destroyed, so code that runs on destruction meets an
    // empty pool and cannot change the list being walked.
    for (const auto& object : std::exchange(m_AvailableObjStack, {}))
        Engine::Destroy(object.Get());
    m_PoolSize = 0;
}

Engine::SceneObject* SceneObjectPool::NewObjectInstance() const
{
    return m_PoolObjectTemplate ? Engine::Instantiate(*m_PoolObjectTemplate) : nullptr;
}

void SceneObjectPool::AddObjectToPool(Engine::SceneObject& object)
{
    // An object that was returned twice would be handed to two users.
    const auto isThisObject = [&](const auto& waiting) { return waiting.Get() == &object; };
    // Waiting objects were deactivated on entry, so an active one skips the search. This holds
    // only while nobody activates a waiting object.
    if (!object.ActiveSelf() && std::ranges::any_of(m_AvailableObjStack, isThisObject))
        return;
    object.SetActive(false);
    m_AvailableObjStack.emplace_back(&object);
    object.GetTransform()->SetParent(m_PoolRoot, false);
}

void SceneObjectPool::ReportWrongPool() const
{
    Engine::Logger::Error(Engine::Format("Trying to add object to incorrect pool {0} ", m_PoolName));
}

} // namespace Framework
