/*
 * Gives tests a view that subscribes to message names and keeps a list of what it is sent, in
 * order of arrival.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/bus/AppController.h"
#include "framework/bus/NotiData.h"

#include <string>
#include <vector>

// A view that writes down what it hears, as "name" or "name message".
class BusListener : public Framework::View {
public:
    static BusListener& Create(const Framework::IController::Names& names)
    {
        auto* listener = Engine::SceneObject::Create("listener")->AddComponent<BusListener>();
        Engine::KeepAcrossScenes(*listener->GetSceneObject());
        Framework::AppController::Instance().FireMessage(listener, names);
        return *listener;
    }

    void OnMessage(const Framework::ICommandData& message) override
    {
        // The pointer form of any_cast gives null for any other type of body, and the message is
        // then noted by its name alone.
        const auto* body = std::any_cast<Framework::MessageBody>(&message.Body());
        heard.push_back(message.Name() + (body ? " " + body->Message : ""));
    }

    std::vector<std::string> heard;
};
