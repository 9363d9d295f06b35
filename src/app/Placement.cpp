#include "app/Placement.h"

namespace app {

VideoPlacement placeVideo(platform::CameraPosition position, double areaWidth, double areaHeight, int captureWidth, int captureHeight)
{
    const double cw = captureWidth;
    const double ch = captureHeight;
    if (position == platform::CameraPosition::Front)
        return { -90, (areaWidth - ch) / 2, (areaHeight - cw) / 2 + cw };
    return { 90, (areaWidth - ch) / 2 + ch, (areaHeight - cw) / 2 };
}

std::optional<PictureFit> fitPicture(double width, double height, double box)
{
    if (!(width > 0) || !(height > 0))
        return std::nullopt;
    // The placed sides are worked out as w * box / longer rather than w * factor, which keeps them
    // exact wherever the picture's sides allow (800 by 600 gives 460 by 345, not 344.99999...).
    const double longer = width > height ? width : height;
    const double factor = box / longer;
    return PictureFit { factor, (box - width * box / longer) / 2, (box - height * box / longer) / 2 };
}

}
