#pragma once

#include "framework/bus/IController.h"

namespace Framework {

// Turns the progress notifications of the start-up into calls on the loading screen.
class AppView : public View {
public:
    static IController::Names MessageList();
    // The payload handled last.
    const std::string& Message() const { return m_Message; }

    // A payload without a fraction leaves the loading screen alone.
    void UpdateMessage(const std::string& payload);
    void UpdateExtract(const std::string& payload);
    void UpdateProgress(const std::string& payload);

    void Awake() override;
    void OnMessage(const ICommandData& message) override;

private:
    std::string m_Message;
};

} // namespace Framework
