/*
 * Looks its label up by child path on waking; when that finds nothing, ShowText drops the text.
 */
#include "world/bars/SpriteHammer.h"

#include "engine/render/renderers/TextMesh.h"

namespace Client {

void SpriteHammer::ShowText(std::string text)
{
    if (m_TextMesh)
        m_TextMesh->SetText(std::move(text));
}

void SpriteHammer::OnAwake()
{
    if (const Engine::Transform* label = GetTransform()->Find("wk/t"))
        m_TextMesh = label->GetComponent<Engine::TextMesh>();
}

} // namespace Client
