#pragma once

#include "world/GameBehaviour.h"

namespace Engine {
class TextMesh;
}

namespace Client {

// The hammer's countdown above the machine.
class SpriteHammer : public GameBehaviour {
public:
    void ShowText(std::string text);

private:
    void OnAwake() override;

    Engine::Ref<Engine::TextMesh> m_TextMesh;
};

} // namespace Client
