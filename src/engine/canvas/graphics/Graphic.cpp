/*
 * Builds a graphic's mesh on demand and hands it to the draw list. Setters only mark the mesh
 * dirty; `Draw` reaches `Mesh` through `Submit`, which fills it, lets the modifiers change it and
 * keeps it until the next mark.
 */
#include "engine/canvas/graphics/Graphic.h"

#include "engine/canvas/layout/Layout.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace Engine {

Graphic::~Graphic()
{
    // The rectangle may be gone already, or its slot may hold another graphic, which must stay.
    if (m_RectTransform && m_RectTransform->GetParts().graphic == this)
        m_RectTransform->GetParts().graphic = nullptr;
}

void Graphic::SetColor(Color color)
{
    if (std::exchange(m_Color, color) != color)
        SetVerticesDirty();
}

void Graphic::SetAllDirty()
{
    SetVerticesDirty();
    Layout::MarkDirty(*m_RectTransform);
}

const CanvasMesh& Graphic::Mesh()
{
    // Cleared before the build, so that a mark set during it leads to another build on the next
    // call.
    if (std::exchange(m_IsMeshDirty, false)) {
        m_Mesh.Clear();
        OnPopulateMesh(m_Mesh);
        for (MeshModifier* modifier : GetSceneObject()->GetComponents<MeshModifier>())
            if (modifier->IsActiveAndEnabled())
                modifier->ModifyMesh(m_Mesh);
    }
    return m_Mesh;
}

Material& Graphic::GetMaterial()
{
    return m_Material ? *m_Material : m_Material.emplace();
}

void Graphic::Submit(DrawList& list, Color32 tint, float /*canvasScale*/)
{
    const CanvasMesh& mesh = Mesh();
    if (!mesh.indices.empty())
        list.AddTriangles(MainTexture(), mesh.vertices, mesh.indices, tint);
    else if (!mesh.vertices.empty())
        list.AddQuads(MainTexture(), mesh.vertices, tint);
}

void Graphic::Draw(DrawList& list, float groupAlpha, float canvasScale)
{
    // Transparent ray targets cover the whole screen, and would cost as much to fill as a picture.
    if (m_Color.a <= 0)
        return;
    // `Submit` relies on this state, overrides included.
    list.SetTransform(GetTransform()->LocalToWorld());
    list.SetBlend(m_Blend);
    list.SetMaterial(m_Material ? &*m_Material : nullptr);
    // Group alpha scales only the tint's alpha: 0.5 in a group of 0.5 gives 0.25. No mesh is
    // rebuilt for it.
    Submit(list, Color32::From(m_Tint.WithAlpha(m_Tint.a * groupAlpha)), canvasScale);
}

void Graphic::DescribeFields(FieldList& fields)
{
    fields("color", m_Color)("raycastTarget", m_RaycastTarget)("blend", m_Blend)("material", m_Material);
}

void Graphic::OnAdded()
{
    // Must come first, as it provides `m_RectTransform`.
    CanvasBehaviour::OnAdded();
    m_RectTransform->GetParts().graphic = this;
}

void Graphic::OnPopulateMesh(CanvasMesh& mesh)
{
    mesh.AddQuad(MakeQuad(m_RectTransform->GetRect(), {0, 0, 1, 1}, Color32::From(m_Color)));
}

void MeshModifier::MarkGraphicDirty()
{
    if (auto* graphic = GetComponent<Graphic>())
        graphic->SetVerticesDirty();
}

} // namespace Engine
