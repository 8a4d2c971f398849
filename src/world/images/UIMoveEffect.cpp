/*
 * Moves its element by elapsed time, starting over below zero to rest between sweeps.
 */
#include "world/images/UIMoveEffect.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace Client {

void UIMoveEffect::Update()
{
    if (!m_Parent)
        return;
    m_StartTime += Engine::Time::DeltaTime();
    const float progress = m_StartTime * m_Speed;
    const float width = m_Parent->Size().x;
    // In a parent 400 wide with its pivot at 0.5, an element 100 wide goes from -200 to 500.
    const float x = Engine::Lerp(-width * m_Parent->Pivot().x, width + GetRectTransform()->Size().x, progress);
    GetTransform()->SetLocalPosition({x, 0, 0});
    if (progress >= 1)
        Reset(-m_Delay);
}

void UIMoveEffect::DescribeFields(Engine::FieldList& fields)
{
    fields("m_Speed", m_Speed)("m_Delay", m_Delay);
}

} // namespace Client
