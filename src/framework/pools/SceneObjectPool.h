#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/services/bundles/Asset.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Framework {

// Inactive copies of one object, ready for use. It grows without limit.
class SceneObjectPool {
public:
    SceneObjectPool(std::string poolName, Engine::SceneObject* poolObjectTemplate, int initCount, int maxSize,
                    Engine::Transform* poolRoot);

    const std::string& PoolName() const { return m_PoolName; }
    int PoolSize() const { return m_PoolSize; }
    int MaxSize() const { return m_MaxSize; }
    int AvailableCount() const { return static_cast<int>(m_AvailableObjStack.size()); }

    // For a template that belongs to an asset, which is released when nothing else holds it.
    void KeepLoaded(std::shared_ptr<const Engine::Asset> asset) { m_Asset = std::move(asset); }

    // The object returned last, or a new copy without a parent; active. Null only once the template is gone.
    Engine::SceneObject* NextAvailableObject();
    // Deactivates the object and parks it under the pool's root.
    void ReturnObjectToPool(Engine::SceneObject* object);
    // The same, but an object meant for another pool is refused.
    void ReturnObjectToPool(std::string_view poolName, Engine::SceneObject* object);
    // Destroys the waiting objects; those handed out live on.
    void ClearEmpty();

private:
    Engine::SceneObject* NewObjectInstance() const;
    void AddObjectToPool(Engine::SceneObject& object);
    void ReportWrongPool() const;

    std::string m_PoolName;
    Engine::Ref<Engine::SceneObject> m_PoolObjectTemplate;
    std::shared_ptr<const Engine::Asset> m_Asset;
    int m_PoolSize;
    int m_MaxSize;
    Engine::Ref<Engine::Transform> m_PoolRoot;
    std::vector<Engine::Ref<Engine::SceneObject>> m_AvailableObjStack;
};

struct PoolInfo {
    std::string poolName;
    Engine::Ref<Engine::SceneObject> poolObjectTemplate;
    int poolSize = 0;
    bool fixedSize = false;
};

} // namespace Framework
