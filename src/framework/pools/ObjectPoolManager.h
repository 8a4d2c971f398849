#pragma once

#include "framework/Manager.h"
#include "framework/pools/ObjectPool.h"
#include "framework/pools/SceneObjectPool.h"

#include <any>
#include <map>
#include <memory>
#include <typeindex>

namespace Framework {

// The pools by name. A pool is shared with its users, so it stays valid when another replaces it.
class ObjectPoolManager : public Manager<ObjectPoolManager> {
public:
    Engine::Transform* PoolRootObject();

    std::shared_ptr<SceneObjectPool> CreatePool(const std::string& poolName, int initSize, int maxSize,
                                                Engine::SceneObject* poolObjectTemplate);
    // Null when there is none.
    std::shared_ptr<SceneObjectPool> GetPool(std::string_view poolName) const;

    Engine::SceneObject* Get(const std::string& poolName);
    void Release(const std::string& poolName, Engine::SceneObject* object);
    void ClearPool(const std::string& poolName);

    // One pool for each type of plain item.
    template <class T>
    ObjectPool<T>& CreatePool(typename ObjectPool<T>::Action onGet, typename ObjectPool<T>::Action onRelease)
    {
        return m_ObjectPools[typeid(T)].emplace<ObjectPool<T>>(std::move(onGet), std::move(onRelease));
    }

    template <class T>
    ObjectPool<T>* GetPool()
    {
        const auto found = m_ObjectPools.find(typeid(T));
        return found == m_ObjectPools.end() ? nullptr : std::any_cast<ObjectPool<T>>(&found->second);
    }

    template <class T>
    T Get()
    {
        auto* pool = GetPool<T>();
        return pool ? pool->Get() : T();
    }

    template <class T>
    void Release(T item)
    {
        if (auto* pool = GetPool<T>())
            pool->Release(std::move(item));
    }

private:
    std::shared_ptr<SceneObjectPool> GetPoolOrWarn(const std::string& poolName) const;

    Engine::Ref<Engine::Transform> m_PoolRootObject;
    std::map<std::string, std::shared_ptr<SceneObjectPool>, std::less<>> m_SceneObjectPools;
    std::map<std::type_index, std::any> m_ObjectPools;
};

} // namespace Framework
