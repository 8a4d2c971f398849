/*
 * Spaces hints out in time so that lines requested together do not cover each other. ShowHintText
 * only queues a line and keeps a repeating timer alive; each tick of it takes one line and passes
 * it to ShowHint, which plays it as a PromptText.
 */
#include "ui/hints/TextManager.h"

#include "framework/schedule/ScheduleManager.h"
#include "ui/GuiCanvas.h"
#include "ui/hints/HintTextManager.h"

#include <queue>

namespace Framework {

namespace {

constexpr float SecondsBetweenLines = 0.1f;
constexpr float StartHeight = 20; // canvas units above the centre
constexpr float Travel = 260;
constexpr int FontSize = 28;

struct PromptInfo {
    std::string text;
    Engine::Color color;
    bool up;
    float fadeoutDuration;
};

Engine::RunLocal<std::queue<PromptInfo>> s_HintQueue;
Engine::RunLocal<std::shared_ptr<ScheduleTask>> s_HintTimer;

void ShowNextLine()
{
    // The timer goes on repeating while there is nothing to show.
    if (s_HintQueue->empty())
        return;
    // Moved out first, because pop destroys the front element. As it is popped before it is shown,
    // a line that throws is not tried again.
    const PromptInfo line = std::move(s_HintQueue->front());
    s_HintQueue->pop();
    TextManager::ShowHint(line.color, line.text, line.up, line.fadeoutDuration);
}

} // namespace

void TextManager::ShowHintText(Engine::Color color, bool up, float fadeoutDuration, std::string text)
{
    s_HintQueue->push({std::move(text), color, up, fadeoutDuration});
    // A line that threw has ended the repeats.
    if (!*s_HintTimer || (*s_HintTimer)->IsKilled())
        *s_HintTimer = ScheduleManager::Schedule(ShowNextLine, SecondsBetweenLines, ScheduleManager::Forever);
}

void TextManager::ShowHint(Engine::Color color, const std::string& text, bool up, float fadeoutDuration)
{
    // Grows from 0.5 to 1.2 in 0.2 seconds, travels for 0.6 and then fades; with the default fade
    // of 0.6 a line lasts about 1.4 seconds.
    HintInfo info(0.5f, 1.2f, 0.2f, {0, up ? Travel : -Travel}, 0.6f, fadeoutDuration);
    info.align = Engine::TextAnchor::MiddleRight;
    info.color = color;
    info.fontSize = FontSize;
    // The prompt's pivot is on its right edge, so starting at the canvas's right end keeps the box
    // inside.
    const Vector3 start(Gui::GuiCanvas::GetWorldRight(), Gui::GuiCanvas::ConvertUIYValue(StartHeight), 0);
    PromptText::ShowText(nullptr, start, text, FontIndex::Heiti, info);
}

} // namespace Framework
