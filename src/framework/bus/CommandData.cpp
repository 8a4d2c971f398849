/*
 * Stores a notification's parts and renders them as readable text, with "null" for a missing body
 * or type.
 */
#include "framework/bus/CommandData.h"

#include "framework/bus/NotiData.h"

namespace Framework {

namespace {

std::string TextOf(const std::any& body)
{
    if (!body.has_value())
        return "null";
    // any_cast matches the exact stored type: an int 5 gives "5", but a long or a string literal
    // falls through to the type's name.
    if (const auto* text = std::any_cast<std::string>(&body))
        return *text;
    if (const auto* number = std::any_cast<int>(&body))
        return std::to_string(*number);
    if (const auto* message = std::any_cast<MessageBody>(&body))
        return message->Message;
    return body.type().name();
}

} // namespace

CommandData::CommandData(std::string name, std::any body, std::optional<std::string> type)
    : m_Name(std::move(name)), m_Body(std::move(body)), m_Type(std::move(type))
{}

std::string CommandData::ToString() const
{
    return "Notification Name: " + m_Name + "\nBody:" + TextOf(m_Body) + "\nType:" + m_Type.value_or("null");
}

} // namespace Framework
