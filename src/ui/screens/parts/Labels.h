#pragma once

#include "engine/core/text/Json.h"
#include "engine/scene/Component.h"
#include "framework/texts/GameTextID.h"

#include <optional>
#include <string>
#include <string_view>

namespace Gui {
class GuiControl;
}

namespace Client {

// Writes a caption that never changes into the text at `path` below the control.
void SetLabel(Gui::GuiControl& control, std::string_view path, GameTextID id);

// Fills the Text beside it, for a caption that no code sets.
class LocalizedText : public Engine::Behaviour {
public:
    // Either `m_TextId`, the name of a GameTextID, or `m_English` and `m_Chinese`.
    void DescribeFields(Engine::FieldList& fields) override;
    void Awake() override;

private:
    struct TextId {
        // Throws for a name that no text has.
        static TextId FromJson(const Engine::Json& name);
        std::optional<GameTextID> value;
    };

    TextId m_TextId;
    std::string m_English;
    std::string m_Chinese;
};

} // namespace Client
