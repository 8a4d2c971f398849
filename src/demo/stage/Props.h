#pragma once

#include "engine/canvas/graphics/Text.h"
#include "engine/core/Logger.h"

#include <deque>

// Small props that many scenes share.
namespace Demos {

// Sends a message to an object whenever the button beside it is clicked.
class ButtonMessage : public Engine::Behaviour {
public:
    void Awake() override;
    void DescribeFields(Engine::FieldList& fields) override;

private:
    Engine::Ref<Engine::SceneObject> m_Target;
    std::string m_Message;
    std::string m_Argument;
    Engine::Connection m_Click;
};

// Shows over and over what happens only once: replaces a copy of its first child, which is inactive, at an interval.
class Launcher : public Engine::Behaviour {
public:
    void Start() override;
    void DescribeFields(Engine::FieldList& fields) override;

private:
    void Launch();

    float m_Interval = 3;
    Engine::Ref<Engine::SceneObject> m_Copy;
};

// Shows the latest lines of the log in the text beside it, without the warnings.
class LogView : public Engine::Behaviour {
public:
    void Awake() override;
    void DescribeFields(Engine::FieldList& fields) override;

private:
    void Add(const Engine::LogEntry& entry);

    int m_LineCount = 8;
    bool m_ErrorsOnly = false;
    std::deque<std::string> m_Lines;
    Engine::Connection m_Listening;
};

} // namespace Demos
