#pragma once

#include "host/options/Options.h"

// A host's options in `language` on simulated devices with no camera, the picker scripted and the
// browser and share recorded: nothing of the machine's but its fonts.
inline host::HostOptions simulatedHostIn(const char* language)
{
    host::HostOptions options;
    options.virtualTime = true;
    options.language = language;
    options.cameraBackend = host::CameraBackend::Simulated;
    options.noCameras = true;
    options.picker = host::PickerBackend::Scripted;
    options.browser = host::BrowserBackend::Recording;
    options.share = host::ShareBackend::Traced;
    return options;
}
