/*
 * Receives the update notifications from the bus and splits them by token: those with the
 * start-up's token drive the loading screen, the others go to UpdateFile. Awake subscribes,
 * OnMessage picks the handler, and the handlers keep the payload and look for a fraction in it.
 */
#include "framework/startup/AppView.h"

#include "engine/core/text/Strings.h"
#include "framework/bus/AppController.h"
#include "framework/bus/NotiData.h"
#include "framework/startup/InitManager.h"
#include "framework/startup/UISheetLoading.h"
#include "framework/texts/GameText.h"
#include "framework/update/UpdateFile.h"

namespace Framework {

using namespace NotiConst;

namespace {

// The second field of "text|0.5|...".
std::optional<float> FractionIn(const std::string& payload)
{
    // "a.txt|0.5" gives 0.5. A payload with no bar has a single field and gives nothing, so the
    // handlers do not open the screen for it.
    const auto fields = Engine::Split(payload, '|');
    return fields.size() < 2 ? std::nullopt : Engine::ParseFloat(fields[1]);
}

} // namespace

IController::Names AppView::MessageList()
{
    return {UPDATE_MESSAGE, UPDATE_EXTRACT, UPDATE_DOWNLOAD, UPDATE_PROGRESS, UPDATE_EXTRACT_END, UPDATE_MESSAGE_END};
}

void AppView::Awake()
{
    AppController::Instance().FireMessage(this, MessageList());
}

void AppView::OnMessage(const ICommandData& message)
{
    const auto& name = message.Name();
    // The cast throws std::bad_any_cast for a body of another type, so whoever sends these names
    // must send a MessageBody.
    const auto& body = std::any_cast<const MessageBody&>(message.Body());
    if (body.UserToken != InitManager::MainToken) {
        UpdateFile::CallLuaOnUpdateResourceMessage(name, body.Message, body.UserToken);
        return;
    }

    if (name == UPDATE_MESSAGE)
        UpdateMessage(body.Message);
    else if (name == UPDATE_EXTRACT)
        UpdateExtract(body.Message);
    else if (name == UPDATE_PROGRESS)
        UpdateProgress(body.Message);
    else
        m_Message = body.Message;
}

void AppView::UpdateMessage(const std::string& payload)
{
    m_Message = payload;
    if (const auto fraction = FractionIn(payload))
        UISheetLoading::OpenSheet().SetTotalProgress(*fraction);
}

void AppView::UpdateExtract(const std::string& payload)
{
    UpdateProgress(payload);
    // Checked again here, because setting the tip would otherwise open the screen for a payload
    // without a fraction.
    if (FractionIn(payload))
        UISheetLoading::OpenSheet().SetTips(Client::GameText::GetText(Client::GameTextID::UnzipTips));
}

void AppView::UpdateProgress(const std::string& payload)
{
    m_Message = payload;
    if (const auto fraction = FractionIn(payload))
        UISheetLoading::OpenSheet().SetLoadPerc(*fraction);
}

} // namespace Framework
