/*
 * Names what an element shows by its run-time type, with the first matching cast deciding; an
 * element that is none of the three types counts as artwork.
 */
#include "platform/display/pictures/ContentKind.h"

#include "platform/display/pictures/PictureElement.h"
#include "platform/display/pictures/PictureLoad.h"
#include "platform/display/video/VideoElement.h"

namespace display {

const char* contentKind(const Element& element)
{
    if (dynamic_cast<const VideoElement*>(&element))
        return "video";
    if (dynamic_cast<const platform::PictureLoad*>(&element))
        return "picture";
    if (dynamic_cast<const PictureElement*>(&element))
        return "still";
    return "artwork";
}

}
