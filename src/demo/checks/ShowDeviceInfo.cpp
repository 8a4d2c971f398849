/*
 * Collects facts about the machine and its graphics card into one text at the start and puts it on
 * a label. The text is built once, so a later change of the device does not show. After that, a
 * frame only looks for the Escape key.
 */
#include "demo/checks/ShowDeviceInfo.h"

#include "engine/Runtime.h"
#include "engine/backend/Input.h"
#include "engine/core/text/Format.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Fields.h"
#include "engine/services/Device.h"

void ShowDeviceInfo::Start()
{
    namespace Device = Engine::Device;
    const Engine::Graphics::DeviceInfo card = Engine::Graphics::Device();

    std::string info = "设备与系统信息:";
    // Each call adds a line break, the label, a colon and the value, so the order of the calls is
    // the order on the screen.
    const auto add = [&](std::string_view label, const auto& value) {
        info += Engine::Format("\n{0}:{1}", label, value);
    };
    add("设备模型", Device::Model());
    add("设备名称", Device::Name());
    add("设备类型（PC电脑，掌上型）", Device::IsMobile() ? "Handheld" : "Desktop");
    add("系统内存大小MB", Device::MemoryMegabytes());
    add("操作系统", Device::OperatingSystem());
    add("设备唯一标识符", Device::UniqueIdentifier());
    add("显卡ID", card.id);
    add("显卡名称", card.name);
    add("显卡类型", card.InterfaceName);
    add("显卡供应商", card.vendor);
    add("显卡供应唯一ID", card.vendorId);
    add("显卡版本号", card.version);
    add("显存大小MB", card.memoryMegabytes);
    add("显卡是否支持多线程渲染", card.IsMultiThreaded);
    add("支持的渲染目标数量", card.maxRenderTargets);
    messageText->SetText(info);
}

void ShowDeviceInfo::Update()
{
    // Acts when the key is let go, so holding it down does nothing yet.
    if (Engine::Input::WasKeyReleased(Engine::Key::Escape))
        Engine::Application::Quit();
}

void ShowDeviceInfo::DescribeFields(Engine::FieldList& fields)
{
    // `Start` writes through this reference without testing it, so it has to be set by then.
    fields("messageText", messageText);
}
