#include "platform/display/PictureImage.h"

#include "platform/display/Picture.h"

#include <QImage>

namespace display {

QImage imageOf(const Picture& picture)
{
    return QImage(reinterpret_cast<const uchar*>(picture.premultipliedData()), picture.width(), picture.height(), picture.width() * 4,
        QImage::Format_ARGB32_Premultiplied);
}

QImage writableImageOf(Picture& picture)
{
    return QImage(reinterpret_cast<uchar*>(picture.premultipliedData()), picture.width(), picture.height(), picture.width() * 4,
        QImage::Format_ARGB32_Premultiplied);
}

}
