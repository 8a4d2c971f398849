/*
 * Keeps a shared list of running lights, which OnEnable extends and OnDisable shortens, so that
 * meshes can sum their light without searching the scene.
 */
#include "engine/render/meshes/Light.h"

#include "engine/core/RunLocal.h"
#include "engine/scene/Fields.h"

namespace Engine {

namespace {
RunLocal<std::vector<Ref<Light>>> s_Running;
}

const std::vector<Ref<Light>>& Light::All()
{
    return *s_Running;
}

void Light::OnEnable()
{
    s_Running->emplace_back(this);
}

void Light::OnDisable()
{
    std::erase(*s_Running, this);
}

void Light::DescribeFields(FieldList& fields)
{
    fields("color", m_Color);
}

} // namespace Engine
