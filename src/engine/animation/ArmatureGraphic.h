#pragma once

#include "engine/animation/Armature.h"
#include "engine/canvas/graphics/Graphic.h"

namespace Engine {

// A rig on the canvas, standing on its object's pivot, with a canvas unit for each unit of the drawing. It is played
// through the `Armature` that it adds beside itself. Fields: "rig", "animation" and "flipX".
class ArmatureGraphic : public Graphic {
public:
    ArmatureGraphic() { m_RaycastTarget = false; }

    void Submit(DrawList& list, Color32 tint, float canvasScale) override;
    void OnAdded() override;
    void DescribeFields(FieldList& fields) override;

private:
    std::shared_ptr<Rig> m_Rig;
    std::string m_Animation;
    bool m_FlipX = false;
    Ref<Armature> m_Armature;
};

} // namespace Engine
