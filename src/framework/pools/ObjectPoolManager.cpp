#include "framework/pools/ObjectPoolManager.h"

namespace Framework {

Engine::Transform* ObjectPoolManager::PoolRootObject()
{
    if (!m_PoolRootObject) {
        m_PoolRootObject = Engine::SceneObject::Create("ObjectPool")->GetTransform();
        m_PoolRootObject->SetParent(GetTransform(), false);
    }
    return m_PoolRootObject;
}

std::shared_ptr<SceneObjectPool> ObjectPoolManager::CreatePool(const std::string& poolName, int initSize, int maxSize,
                                                               Engine::SceneObject* poolObjectTemplate)
{
    auto pool = std::make_shared<SceneObjectPool>(poolName, poolObjectTemplate, initSize, maxSize, PoolRootObject());
    m_SceneObjectPools[poolName] = pool;
    return pool;
}

std::shared_ptr<SceneObjectPool> ObjectPoolManager::GetPool(std::string_view poolName) const
{
    const auto found = m_SceneObjectPools.find(poolName);
    return found == m_SceneObjectPools.end() ? nullptr : found->second;
}

Engine::SceneObject* ObjectPoolManager::Get(const std::string& poolName)
{
    const auto pool = GetPool(poolName);
    if (!pool) {
        Engine::Logger::Error("Invalid pool name specified: " + poolName);
        return nullptr;
    }
    auto* object = pool->NextAvailableObject();
    if (!object)
        Engine::Logger::Warning("No object available in pool. Consider setting fixedSize to false.: " + poolName);
    return object;
}

void ObjectPoolManager::Release(const std::string& poolName, Engine::SceneObject* object)
{
    if (const auto pool = GetPoolOrWarn(poolName))
        pool->ReturnObjectToPool(poolName, object);
}

void ObjectPoolManager::ClearPool(const std::string& poolName)
{
    if (const auto pool = GetPoolOrWarn(poolName))
        pool->ClearEmpty();
}

std::shared_ptr<SceneObjectPool> ObjectPoolManager::GetPoolOrWarn(const std::string& poolName) const
{
    auto pool = GetPool(poolName);
    if (!pool)
        Engine::Logger::Warning("No pool available with name: " + poolName);
    return pool;
}

} // namespace Framework
