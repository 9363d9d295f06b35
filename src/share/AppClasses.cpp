/*
 * Registers one factory per artwork class with the scene builder, each handing its new element
 * only the services that element uses.
 */
#include "share/AppClasses.h"

#include "scene/Catalogue.h"
#include "scene/SceneBuilder.h"
#include "share/ShareButton.h"
#include "share/feedbackcopy_4.h"

namespace share {

void registerAppClasses(scene::SceneBuilder& builder, AppClassServices services)
{
    // Captured by value, the bundle copies its references, so the factory stays usable after this
    // function has returned.
    builder.registerClass(std::string(scene::SHARE_BUTTON_CLASS), [services](scene::ElementParts parts) -> std::unique_ptr<display::Element> {
        return std::make_unique<ShareButton>(std::move(parts), ShareButtonServices { services.share, services.device, services.log });
    });
    builder.registerClass(std::string(scene::FEEDBACK_CLASS), [services](scene::ElementParts parts) -> std::unique_ptr<display::Element> {
        return std::make_unique<feedbackcopy_4>(std::move(parts), OverlayServices { services.timers, services.device, services.browser });
    });
}

}
