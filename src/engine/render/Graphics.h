#pragma once

#include "engine/RunSettings.h"
#include "engine/render/assets/Picture.h"

#include <string>

// Draws the scene: the cameras by depth, then the overlay, then the immediate-mode windows.
namespace Engine::Graphics {

struct Statistics {
    int drawCalls = 0;
    int triangles = 0;
};

struct DeviceInfo {
    std::string name;
    std::string vendor;
    std::string version;
    int maxRenderTargets = 0;
    // Of the card; 0 where there is none, or the system does not tell.
    int id = 0;
    int vendorId = 0;
    int memoryMegabytes = 0;

    static constexpr const char* InterfaceName = "OpenGLES3";
    static constexpr bool IsMultiThreaded = false;
};

// For the frame loop: opens what the settings ask for. Throws when it cannot.
void Start(const RunSettings& settings);

// False in a run with `Display::None`.
bool IsAvailable();
// Empty without a device.
DeviceInfo Device();

// For the frame loop: draws and shows a frame when there is a window that is not hidden.
void PresentFrame();
// Draws the scene as it stands and reads it back. Throws without a device.
Picture Capture();

// Of the frame drawn last.
Statistics LastFrame();

} // namespace Engine::Graphics
