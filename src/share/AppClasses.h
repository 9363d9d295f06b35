#pragma once

#include "platform/Browser.h"
#include "platform/DebugLog.h"
#include "platform/DeviceInfo.h"
#include "platform/ShareService.h"
#include "platform/Timers.h"

namespace scene {
class SceneBuilder;
}

namespace share {

// What the artwork's classes with logic of their own ask of the device. Every service must
// outlive the builder and every element it makes.
struct AppClassServices {
    platform::ShareService& share;
    platform::DeviceInfo& device;
    platform::DebugLog& log;
    platform::Timers& timers;
    platform::Browser& browser;
};

// Teaches `builder` the artwork's classes (ShareButton, feedbackcopy_4). The host, the test
// harness and the benchmarks all make their scenes through this one function.
void registerAppClasses(scene::SceneBuilder& builder, AppClassServices services);

}
