#pragma once

#include "engine/render/assets/Picture.h"

#include <string>
#include <vector>

namespace Preview {

// Captioned strips of pictures, set in rows like words.
class ContactSheet {
public:
    explicit ContactSheet(int width) : m_Width(width) {}

    void Add(std::string caption, std::vector<Engine::Picture> strip);
    // Draws the captions with the engine, so the scene must be empty. A lone picture gets none.
    Engine::Picture Compose() const;

private:
    struct Strip {
        std::string caption;
        std::vector<Engine::Picture> pictures;
    };

    int m_Width;
    std::vector<Strip> m_Strips;
};

} // namespace Preview
