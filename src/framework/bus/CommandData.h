/*
 * Defines the message that travels on the bus, as an interface and a plain implementation that
 * owns its values. The name is fixed at construction, while body and type can be replaced until it
 * is sent, because receivers get it as const.
 */
#pragma once

#include <any>
#include <optional>
#include <string>

namespace Framework {

// A notification: a name and, if its receivers need one, a body.
class ICommandData {
public:
    virtual ~ICommandData() = default;

    virtual const std::string& Name() const = 0;
    // An empty any stands for no body. A reader must cast to the exact type that the sender
    // stored.
    virtual const std::any& Body() const = 0;
    virtual void SetBody(std::any body) = 0;
    // No type and an empty type are different values.
    virtual const std::optional<std::string>& Type() const = 0;
    virtual void SetType(std::optional<std::string> type) = 0;
    virtual std::string ToString() const = 0;
};

class CommandData : public ICommandData {
public:
    explicit CommandData(std::string name, std::any body = {}, std::optional<std::string> type = {});

    const std::string& Name() const override { return m_Name; }
    const std::any& Body() const override { return m_Body; }
    void SetBody(std::any body) override { m_Body = std::move(body); }
    const std::optional<std::string>& Type() const override { return m_Type; }
    void SetType(std::optional<std::string> type) override { m_Type = std::move(type); }
    std::string ToString() const override;

private:
    std::string m_Name;
    std::any m_Body;
    std::optional<std::string> m_Type;
};

} // namespace Framework
