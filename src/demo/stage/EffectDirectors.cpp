/*
 * Turns the messages of scene buttons into calls on a blur, two coin effects, a number popup, a
 * loaded module and a resizable particle frame. The handlers pick their action by the message's
 * name, and those that need a number parse it from the argument. The coin flights are the one part
 * with a running count: it grows when a burst arrives, not when it sets off. Their clip has to be
 * added in `Start` before a burst can ask for it by name.
 */
#include "demo/stage/EffectDirectors.h"

#include "demo/checks/DLLLoader.h"
#include "engine/core/math/Random.h"
#include "engine/core/text/Strings.h"
#include "framework/Log.h"
#include "world/coins/Gold2DEffectManager.h"
#include "world/coins/GoldEffectManager.h"
#include "world/frames/AnimationManager.h"
#include "world/images/UIParticleScale.h"

namespace Demos {

namespace {

constexpr int MostIterations = 8;
constexpr int MostHalvings = 4;

constexpr const char* SpinClip = "coin_spin";
constexpr float SpinFramesPerSecond = 14;
constexpr int Endless = -1;
constexpr int CoinsPerBurst = 12;
constexpr float CoinSpeed = 12;
constexpr float ArcScatter = 1.2f;
constexpr float ArcEndScale = 0.6f;
constexpr float LineScatter = 2.5f;
constexpr float LineDelay = 0.3f;

constexpr int MoneyPerCoin = 5;

} // namespace

void BlurDirector::Update()
{
    // Reads the blur itself each frame rather than a copy, so the readout follows changes from any
    // source.
    m_Readout->SetText(Engine::Format("DownSampleNum {0}    BlurIterations {1}    BlurSpreadSize {2}",
                                      m_Blur->DownSampleNum, m_Blur->BlurIterations, m_Blur->BlurSpreadSize));
}

void BlurDirector::ReceiveMessage(std::string_view name, const std::string& argument)
{
    // An argument that is no number counts as a change of 0, so "Switch" needs none. The sum is
    // then clamped: "3" added to 7 iterations gives 8, not 10.
    const int change = Engine::ParseInt(argument).value_or(0);
    if (name == "Iterations")
        m_Blur->BlurIterations = std::clamp(m_Blur->BlurIterations + change, 0, MostIterations);
    else if (name == "DownSample")
        m_Blur->DownSampleNum = std::clamp(m_Blur->DownSampleNum + change, 0, MostHalvings);
    else if (name == "Switch")
        m_Blur->SetEnabled(!m_Blur->Enabled());
    // Runs after any message, so that the blur can react to fields that were written directly.
    m_Blur->OnValidate();
}

void CoinFlightDirector::Start()
{
    Client::GoldEffectManager::InitEffect(m_Coin);
    // "Straight" bursts refer to this clip by `SpinClip` alone, so the name here and the name
    // passed to `PlayEffect` must stay the same.
    Client::SpriteClip clip(SpinClip, SpinFramesPerSecond, Endless);
    clip.Frame = m_SpinFrames;
    Client::AnimationManager::Add(std::move(clip));
}

void CoinFlightDirector::ReceiveMessage(std::string_view name, const std::string& /*argument*/)
{
    const Vector3 from = m_Chest->Position(), to = m_Purse->Position();
    if (name == "Arcs") {
        // Capped by what the manager allows, so that the total isn't credited with more coins than
        // a burst may hold.
        const int count = std::min(CoinsPerBurst, Client::GoldEffectManager::MaxCount());
        // `bind_front` fixes only the director; the number of coins for `OnArrived` is supplied
        // when the callback is called.
        Client::GoldEffectManager::PlayEffect(nullptr, from, to, CoinSpeed, count, ArcScatter, 1, ArcEndScale,
                                              std::bind_front(&CoinFlightDirector::OnArrived, Engine::Ref(this)),
                                              count);
    } else if (name == "Straight") {
        // These coins tell nobody of their arrival.
        const int count = std::min(CoinsPerBurst, Client::Gold2DEffectManager::MaxCount());
        Client::Gold2DEffectManager::PlayEffect(nullptr, SpinClip, LineDelay, from, to, CoinSpeed, count, LineScatter,
                                                1, 0);
        // The wait is worked out from the flight instead: 24 units at speed 12 take 2 seconds, and
        // with the delay of 0.3 the whole burst is credited at once after 2.3. A change to the
        // delay or the speed must reach both calls.
        Invoke([this, count] { OnArrived(count); }, LineDelay + glm::distance(from, to) / CoinSpeed);
    }
}

void CoinFlightDirector::OnArrived(int coins)
{
    m_Money = Engine::SaturatingAdd(m_Money, coins);
    m_Total->SetText(std::to_string(m_Money));
}

void CoinFlightDirector::DescribeFields(Engine::FieldList& fields)
{
    fields("m_Coin", m_Coin)("m_SpinFrames", m_SpinFrames)("m_Chest", m_Chest)("m_Purse", m_Purse)("m_Total", m_Total);
}

void CoinPopupDirector::ReceiveMessage(std::string_view name, const std::string& argument)
{
    // The lower bound is half the most, rounded towards zero: "100" draws from 50 upwards, "7"
    // from 3. Without a number nothing is shown.
    if (const auto most = Engine::ParseInt(argument); most && name == "Win")
        GetComponent<CoinAniController>()->ShowNumber(Engine::Random::Range(*most / 2, *most), MoneyPerCoin);
}

void ModuleDirector::ReceiveMessage(std::string_view name, const std::string& /*argument*/)
{
    if (name != "Load")
        return;
    const std::filesystem::path file = DLLLoader::ModuleFolder() / "demo_module.so";
    const bool isLoaded = DLLLoader::LoadDll(file, false);
    Framework::Log::Show("LoadDll({0})={1}", file.filename().string(), isLoaded);
    // The result is logged either way, but the module is called only once it has loaded.
    if (isLoaded)
        DLLLoader::Test();
}

void ParticleDirector::ReceiveMessage(std::string_view name, const std::string& argument)
{
    if (const auto aspect = Engine::ParseFloat(argument); aspect && name == "Aspect") {
        // The height stays and the width follows from it: an aspect of 1.5 at a height of 400
        // gives 600 by 400. `AdjustWindow` comes after, so that it finds the new size.
        GetRectTransform()->SetSize(Vector2(*aspect, 1) * GetRectTransform()->Size().y);
        GetComponent<Client::UIParticleScale>()->AdjustWindow();
    }
}

} // namespace Demos
