/*
 * Draws an armature as part of a canvas. OnAdded sets up the Armature on the same object and
 * passes its own fields on to it; Submit then draws the pieces of that armature, tinted by the
 * canvas and the graphic's colour.
 */
#include "engine/animation/ArmatureGraphic.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void ArmatureGraphic::Submit(DrawList& list, Color32 tint, float /*canvasScale*/)
{
    tint = Color32::From(tint.ToColor() * m_Color);
    m_Armature->ForEachPiece([&](const Armature::Piece& piece) {
        list.SetBlend(piece.blend);
        list.AddQuads(piece.sprite.GetTexture().get(), piece.quad, tint);
    });
}

void ArmatureGraphic::OnAdded()
{
    Graphic::OnAdded();
    m_Armature = GetSceneObject()->GetOrAddComponent<Armature>();
    m_Armature->MoveToCanvas();
    // The rig goes before the animation, since setting a rig clears the states.
    m_Armature->SetRig(m_Rig);
    m_Armature->SetFlipX(m_FlipX);
    m_Armature->SetFirstAnimation(m_Animation);
}

void ArmatureGraphic::DescribeFields(FieldList& fields)
{
    Graphic::DescribeFields(fields);
    fields("rig", m_Rig)("animation", m_Animation)("flipX", m_FlipX);
}

} // namespace Engine
