#include "framework/debug/FPS.h"

#include "engine/backend/Screen.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/core/text/Format.h"
#include "engine/render/ImmediateGui.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Device.h"
#include "framework/debug/DebugConsole.h"

#include <numeric>

namespace Framework {

namespace {

constexpr float UPDATE_INTERVAL = 0.1f; // seconds
constexpr std::size_t AveragedIntervals = 100;
constexpr float BoxPadding = 10; // pixels

Engine::RunLocal<Engine::Ref<FPS>> s_Instance;

} // namespace

FPS* FPS::Instance()
{
    return *s_Instance;
}

void FPS::CreateInstance()
{
    if (Instance())
        return;
    auto* object = Engine::SceneObject::Create("fps");
    object->AddComponent<FPS>();
    Engine::KeepAcrossScenes(*object);
}

float FPS::Average() const
{
    return m_ValueList.empty()
               ? 0
               : std::reduce(m_ValueList.begin(), m_ValueList.end()) / static_cast<float>(m_ValueList.size());
}

void FPS::Awake()
{
    *s_Instance = this;
}

void FPS::Update()
{
    // Unscaled, or slow motion would read as a higher rate.
    m_Accum += Engine::Time::UnscaledDeltaTime();
    ++m_Frames;
    if (m_Accum < UPDATE_INTERVAL)
        return;
    if (m_ValueList.size() >= AveragedIntervals)
        m_ValueList.pop_front();
    m_ValueList.push_back(static_cast<float>(std::exchange(m_Frames, 0)) / std::exchange(m_Accum, 0.f));
}

void FPS::OnGui()
{
    if (!DebugConsole::IsOk() && !Engine::Device::IsEditor())
        return;
    const std::string text = Engine::Format("FPS: {0:F2}, AVG: {1:F2}", Value(), Average());
    const Vector2 size = Engine::ImmediateGui::Measure(text) + Vector2(BoxPadding, 0);
    Engine::ImmediateGui::Box({(Engine::Screen::Size().x - size.x) / 2, 0, size.x, size.y}, text);
}

} // namespace Framework
