/*
 * Gives scenes three independent props: a button that sends a fixed message, a repeated copy of a
 * template, and a text with the tail of the log. Each sets itself up in `Awake` or `Start` and is
 * driven from then on by a click, a timer or a log entry.
 */
#include "demo/stage/Props.h"

#include "engine/canvas/widgets/Button.h"
#include "engine/scene/Fields.h"

namespace Demos {

void ButtonMessage::Awake()
{
    const Engine::Ref button(GetComponent<Engine::Button>());
    m_Click = button->onClick.Connect([this] { m_Target->SendMessage(m_Message, m_Argument); });
}

void ButtonMessage::DescribeFields(Engine::FieldList& fields)
{
    fields("m_Target", m_Target)("m_Message", m_Message)("m_Argument", m_Argument);
}

void Launcher::Start()
{
    InvokeRepeating([this] { Launch(); }, 0, m_Interval);
}

void Launcher::Launch()
{
    Engine::Destroy(m_Copy.Get());
    // The copy goes under the same parent as its template, so the template must remain child 0.
    m_Copy = Engine::Instantiate(*GetTransform()->GetChild(0)->GetSceneObject(), GetTransform());
    // A copy of an inactive template starts inactive too.
    m_Copy->SetActive(true);
}

void Launcher::DescribeFields(Engine::FieldList& fields)
{
    fields("m_Interval", m_Interval);
}

void LogView::Awake()
{
    m_Listening = Engine::Logger::OnMessage().Connect(std::bind_front(&LogView::Add, this));
}

void LogView::Add(const Engine::LogEntry& entry)
{
    if (entry.type == Engine::LogType::Warning || (m_ErrorsOnly && entry.type == Engine::LogType::Log))
        return;
    m_Lines.push_back(entry.text);
    // One line comes in per call, so dropping one keeps the limit: with 8, the ninth entry pushes
    // out the first.
    if (std::ssize(m_Lines) > m_LineCount)
        m_Lines.pop_front();

    std::string text;
    for (const std::string& line : m_Lines)
        text += text.empty() ? line : "\n" + line;
    if (auto* view = GetComponent<Engine::Text>())
        view->SetText(text);
}

void LogView::DescribeFields(Engine::FieldList& fields)
{
    fields("m_LineCount", m_LineCount)("m_ErrorsOnly", m_ErrorsOnly);
}

} // namespace Demos
