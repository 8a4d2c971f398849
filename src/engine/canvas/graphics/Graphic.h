#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/CanvasMesh.h"
#include "engine/render/assets/Material.h"

namespace Engine {

class DrawList;
class Texture;

// Something that the canvas draws and that pointers can hit; one to an object. Its mesh is built when it is about to
// be drawn, and again only after a change.
class Graphic : public CanvasBehaviour {
public:
    ~Graphic() override;

    Color GetColor() const { return m_Color; }
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }
    // Multiplies the mesh as it is drawn; widgets show their state with it.
    Color Tint() const { return m_Tint; }
    void SetTint(Color tint) { m_Tint = tint; }

    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool isTarget) { m_RaycastTarget = isTarget; }
    // Asked for points inside the rectangle.
    virtual bool IsRaycastLocationValid(Vector2 /*screenPoint*/, const Camera*) { return true; }

    // What layouts give it when they can; the height may depend on the width it has.
    virtual float PreferredWidth() { return 0; }
    virtual float PreferredHeight() { return 0; }

    void SetVerticesDirty() { m_IsMeshDirty = true; }
    // Also tells the layout around it that its preferred size may have changed.
    void SetAllDirty();

    // The mesh in local space, rebuilt first if need be.
    const CanvasMesh& Mesh();
    // Null is white.
    virtual const Texture* MainTexture() const { return nullptr; }
    // Its own; a plain one is made on the first call.
    Material& GetMaterial();

    // Draws the mesh. The list comes with the transform, blend mode and material set; `tint` holds the alpha of the
    // groups above, and `canvasScale` is the number of pixels in a canvas unit.
    virtual void Submit(DrawList& list, Color32 tint, float canvasScale);
    void Draw(DrawList& list, float groupAlpha, float canvasScale);

    void DescribeFields(FieldList& fields) override;
    void OnAdded() override;
    virtual void OnRectChanged() { SetVerticesDirty(); }

protected:
    // Fills an empty mesh; by default with the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(CanvasMesh& mesh);

    Color m_Color;
    bool m_RaycastTarget = true;

private:
    CanvasMesh m_Mesh;
    Color m_Tint;
    Blend m_Blend = Blend::Alpha;
    std::optional<Material> m_Material;
    bool m_IsMeshDirty = true;
};

// Changes the mesh of the graphic beside it whenever that is built.
class MeshModifier : public Behaviour {
public:
    virtual void ModifyMesh(CanvasMesh& mesh) = 0;

    void OnEnable() override { MarkGraphicDirty(); }
    void OnDisable() override { MarkGraphicDirty(); }

protected:
    void MarkGraphicDirty();
};

} // namespace Engine
