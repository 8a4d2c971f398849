#include "ui/graphics/BaseImage.h"

#include "engine/scene/Fields.h"
#include "ui/graphics/SetPropertyUtilityExt.h"

namespace Gui {

void BaseImage::SetSprite(std::shared_ptr<Engine::Sprite> sprite)
{
    if (SetPropertyUtilityExt::SetClass(m_Sprite, std::move(sprite)))
        SetAllDirty();
}

void BaseImage::SetOverrideSprite(std::shared_ptr<Engine::Sprite> sprite)
{
    if (SetPropertyUtilityExt::SetClass(m_OverrideSprite, std::move(sprite)))
        SetAllDirty();
}

float BaseImage::PixelsPerUnit() const
{
    if (!m_Sprite || m_Sprite->Trimmed().width <= 0)
        return 1;
    return m_Sprite->Uv().width * m_Sprite->GetTexture()->Size().x / m_Sprite->Trimmed().width;
}

const Engine::Texture* BaseImage::MainTexture() const
{
    return OverrideSprite() ? OverrideSprite()->GetTexture().get() : nullptr;
}

void BaseImage::DescribeFields(Engine::FieldList& fields)
{
    Graphic::DescribeFields(fields);
    fields("m_Sprite", m_Sprite)("m_OverrideSprite", m_OverrideSprite);
}

void BaseImage::OnPopulateMesh(Engine::CanvasMesh& mesh)
{
    if (OverrideSprite())
        mesh.AddQuad(OverrideSprite()->Stretched(m_RectTransform->GetRect(), Engine::Color32::From(m_Color)));
    else
        Graphic::OnPopulateMesh(mesh);
}

} // namespace Gui
