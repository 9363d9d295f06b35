/*
 * Classifies an element by its runtime type, with artwork as the fallback.
 */
#include "platform/display/ContentKind.h"

#include "platform/display/PictureElement.h"
#include "platform/display/PictureLoad.h"
#include "platform/display/VideoElement.h"

namespace display {

const char* contentKind(const Element& element)
{
    // The first match wins, so the order decides for an element that passes several casts.
    if (dynamic_cast<const VideoElement*>(&element))
        return "video";
    if (dynamic_cast<const platform::PictureLoad*>(&element))
        return "picture";
    if (dynamic_cast<const PictureElement*>(&element))
        return "still";
    return "artwork";
}

}
