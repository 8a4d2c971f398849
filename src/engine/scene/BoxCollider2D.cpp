/*
 * Places the flat offset and size in the world through the object's transform, and lists both as
 * loadable fields.
 */
#include "engine/scene/BoxCollider2D.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace Engine {

Bounds BoxCollider2D::GetBounds() const
{
    return GetTransform()->LocalToWorld().Box({Vector3(m_Offset, 0), Vector3(m_Size, 0)});
}

void BoxCollider2D::DescribeFields(FieldList& fields)
{
    fields("offset", m_Offset)("size", m_Size);
}

} // namespace Engine
