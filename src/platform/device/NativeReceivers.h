#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
}

// The native side of a phone reaches these by sending their objects a message named after the function.

// Hears the picture picker.
class PlatformBridge : public Engine::Component {
public:
    void GetImageFromPhone(int /*tag*/) {}
    void IOS_R_GetImage(const std::string& value);
    void ANDROID_R_GetImage(const std::string& /*value*/) {}

    void DescribeFields(Engine::FieldList& fields) override;
    void ReceiveMessage(std::string_view name, const std::string& argument) override;

    Engine::Ref<Engine::Image> image;
};

// Keeps what the store says.
class IOSIAP : public Engine::Component {
public:
    void ShowProductList(const std::string& product);
    void PlayerPurchaseList(const std::string& /*info*/) {}
    void ProvideContent(const std::string& content) { provideContent = content; }
    const std::string& ProvideContentLua() const { return provideContent; }

    void ReceiveMessage(std::string_view name, const std::string& argument) override;

    std::vector<std::string> productInfo;
    std::string provideContent;
    int IOSswitch = 0;
};
