/*
 * Keeps at most one picture gallery over the display and passes it the presses, scrolling, size
 * changes and painting meant for it. The presenter given to the camera roll makes the gallery.
 * From then on a non-null `_gallery` is what says that one is showing, and the calls do nothing or
 * answer false or empty without it. A closed gallery is destroyed by `dropClosed`, after the
 * gallery's own call has returned.
 */
#include "host/GalleryOverDisplay.h"

#include "platform/Trace.h"
#include "platform/display/tree/Stage.h"
#include "platform/qt/picker/FileDialogCameraRoll.h"
#include "platform/qt/picker/WindowGallery.h"
#include "platform/qt/services/PhoneLayout.h"

#include <QPainter>

namespace host {

GalleryOverDisplay::GalleryOverDisplay(display::Stage& stage, platform::Trace& trace)
    : _stage(stage)
    , _trace(trace)
{
}

// Defined here, where `WindowGallery` is a complete type: the header only declares it, and the
// `unique_ptr` must see the whole type to delete it.
GalleryOverDisplay::~GalleryOverDisplay() = default;

void GalleryOverDisplay::presentFor(qtplatform::FileDialogCameraRoll& roll)
{
    roll.setGalleryPresenter([this](qtplatform::FileDialogCameraRoll::GalleryChoices choices) {
        // The system's chooser only over a window larger than a phone's.
        if (!qtplatform::phoneSized(QSize(_stage.displayWidth(), _stage.displayHeight())))
            return false;
        // The first callback also reports a changed structure, the second only asks for a redraw.
        // Both hold `this`, as the presenter does, so this object has to exist whenever one of
        // them is called.
        _gallery = std::make_unique<qtplatform::WindowGallery>(qtplatform::newestPictures(), qtplatform::boundedThumbnailDecode(),
            qtplatform::WindowGallery::Choices { std::move(choices.picked), std::move(choices.otherFiles) }, [this] { changed(); },
            [this] { _stage.markDirty(); });
        _gallery->resize(QSizeF(_stage.displayWidth(), _stage.displayHeight()), _stage.pixelRatio());
        _trace.line("gallery.show " + std::to_string(_gallery->listing().pictures.size()));
        changed();
        return true;
    });
}

void GalleryOverDisplay::changed()
{
    _stage.markDirty();
    _stage.markStructureChanged();
}

void GalleryOverDisplay::dropClosed()
{
    if (!_gallery || !_gallery->closed())
        return;
    _gallery.reset();
    changed();
}

bool GalleryOverDisplay::close()
{
    if (!_gallery)
        return false;
    _gallery->close();
    dropClosed();
    return true;
}

bool GalleryOverDisplay::pointerDown(double displayX, double displayY)
{
    if (!_gallery)
        return false;
    _gallery->pointerDown(QPointF(displayX, displayY));
    return true;
}

bool GalleryOverDisplay::pointerMoved(double displayX, double displayY)
{
    if (!_gallery)
        return false;
    _gallery->pointerMoved(QPointF(displayX, displayY));
    return true;
}

bool GalleryOverDisplay::pointerUp(double displayX, double displayY)
{
    if (!_gallery)
        return false;
    _gallery->pointerUp(QPointF(displayX, displayY));
    // Lifting may have closed the gallery, so it is dropped only now that its `pointerUp` has
    // returned. The answer stays true, since the press was the gallery's.
    dropClosed();
    return true;
}

void GalleryOverDisplay::scrollBy(double units)
{
    if (_gallery)
        _gallery->scrollBy(units);
}

display::Rect GalleryOverDisplay::reveal(int picture)
{
    if (!_gallery)
        return {};
    const QRectF at = _gallery->reveal(picture);
    return { at.x(), at.y(), at.width(), at.height() };
}

void GalleryOverDisplay::resize(int width, int height, double pixelRatio)
{
    if (_gallery)
        _gallery->resize(QSizeF(width, height), pixelRatio);
}

void GalleryOverDisplay::draw(QPainter& painter) const
{
    if (_gallery)
        _gallery->draw(painter);
}

void GalleryOverDisplay::settle()
{
    if (_gallery)
        _gallery->thumbnails().settle();
}

}
