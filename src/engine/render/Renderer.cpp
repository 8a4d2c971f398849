/*
 * Keeps drawables in the DrawQueue while they are enabled, and sets the blend mode and material
 * before a renderer submits its shape. A drawable that is destroyed while it still has a slot
 * takes itself out, or the queue would be left with a dead object.
 */
#include "engine/render/Renderer.h"

#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/pipeline/DrawQueue.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {
RunLocal<std::uint64_t> s_DrawableCount;
}

// The growing number records the order of creation.
Drawable::Drawable() : m_Serial(++*s_DrawableCount) {}

Drawable::~Drawable()
{
    if (m_QueueSlot >= 0)
        DrawQueue::Instance().Remove(*this);
}

bool Drawable::IsSeenBy(const Camera* camera) const
{
    // False for the overlay, so whatever belongs there has to override this.
    return camera && camera->SeesLayer(GetSceneObject()->Layer());
}

void Drawable::OnEnable()
{
    DrawQueue::Instance().Add(*this);
}

void Drawable::OnDisable()
{
    DrawQueue::Instance().Remove(*this);
}

// The reference points into the renderer, so SetMaterial changes or ends what it refers to.
Material& Renderer::GetMaterial()
{
    return m_Material ? *m_Material : m_Material.emplace();
}

bool Renderer::IsSeenBy(const Camera* camera) const
{
    return Drawable::IsSeenBy(camera) && !GetTransform()->IsOnCanvas();
}

void Renderer::Draw(DrawList& list)
{
    list.SetBlend(m_Blend);
    if (m_Material)
        list.SetMaterial(&*m_Material);
    Submit(list);
}

void Renderer::DescribeFields(FieldList& fields)
{
    fields("order", m_SortingOrder)("blend", m_Blend)("material", m_Material);
}

} // namespace Engine
