#pragma once

#include "demo/coins/CoinAniController.h"
#include "engine/render/assets/Sprite.h"
#include "engine/scene/Fields.h"
#include "world/images/RapidBlur.h"

// The directors of the scenes whose buttons set something off. Each takes the messages named above it.
namespace Demos {

// "Iterations" and "DownSample", each with a number to add; "Switch" turns the blur off and on.
class BlurDirector : public Engine::Behaviour {
public:
    void Update() override;
    void ReceiveMessage(std::string_view name, const std::string& argument) override;
    void DescribeFields(Engine::FieldList& fields) override { fields("m_Blur", m_Blur)("m_Readout", m_Readout); }

private:
    Engine::Ref<Client::RapidBlur> m_Blur;
    Engine::Ref<Engine::Text> m_Readout;
};

// "Arcs" and "Straight": a burst of that kind from the chest to the purse.
class CoinFlightDirector : public Engine::Behaviour {
public:
    void Start() override;
    void ReceiveMessage(std::string_view name, const std::string& argument) override;
    void DescribeFields(Engine::FieldList& fields) override;

private:
    void OnArrived(int coins);

    Engine::Ref<Engine::SceneObject> m_Coin;
    std::vector<std::shared_ptr<Engine::Sprite>> m_SpinFrames;
    Engine::Ref<Engine::Transform> m_Chest;
    Engine::Ref<Engine::Transform> m_Purse;
    Engine::Ref<Engine::Text> m_Total;
    int m_Money = 0;
};

// "Win", with the most that may be won. It stands beside the `CoinAniController`.
class CoinPopupDirector : public Engine::Behaviour {
public:
    void ReceiveMessage(std::string_view name, const std::string& argument) override;
};

// "Load": loads the module that ships with the program and calls into it.
class ModuleDirector : public Engine::Behaviour {
public:
    void ReceiveMessage(std::string_view name, const std::string& argument) override;
};

// "Aspect", with the width over the height for the frame that it is on. It stands beside the `UIParticleScale`.
class ParticleDirector : public Engine::CanvasBehaviour {
public:
    void ReceiveMessage(std::string_view name, const std::string& argument) override;
};

} // namespace Demos
