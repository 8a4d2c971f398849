/*
 * Receives messages from a phone's native side and dispatches them by function name. Each
 * ReceiveMessage compares the name with those it knows, passes the text argument on, and ignores
 * an unknown name.
 */
#include "platform/device/NativeReceivers.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/core/Logger.h"
#include "engine/scene/Fields.h"

void PlatformBridge::IOS_R_GetImage(const std::string& value)
{
    Engine::Logger::Info(value);
}

void PlatformBridge::DescribeFields(Engine::FieldList& fields)
{
    fields("image", image);
}

void PlatformBridge::ReceiveMessage(std::string_view name, const std::string& argument)
{
    if (name == "IOS_R_GetImage")
        IOS_R_GetImage(argument);
    else if (name == "ANDROID_R_GetImage")
        ANDROID_R_GetImage(argument);
}

void IOSIAP::ShowProductList(const std::string& product)
{
    // Appended without a check for duplicates, so a product reported twice is listed twice;
    // provideContent, by contrast, keeps only the latest text.
    productInfo.push_back(product);
    Engine::Logger::Info("当前返回商品信息：" + product);
}

void IOSIAP::ReceiveMessage(std::string_view name, const std::string& argument)
{
    if (name == "ShowProductList")
        ShowProductList(argument);
    else if (name == "PlayerPurchaseList")
        PlayerPurchaseList(argument);
    else if (name == "ProvideContent")
        ProvideContent(argument);
}
