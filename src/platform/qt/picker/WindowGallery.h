#pragma once

// The camera roll as a part of the app's own window, for phones: the newest pictures of the
// pictures folder as square thumbnails in a grid over the whole display, with "Other files..." and
// Cancel below. It takes every press while it shows, as the share sheet does, and lists its parts
// (each thumbnail a button named by its file) so the window publishes them to screen readers and
// the keyboard like the display's own controls.
//   Supports  any display size, upright or turned (laid out anew on every resize); drawing at the
//             window's device pixels, the thumbnails decoded at them off the app's thread
//             (GalleryThumbnails); scrolling by a finger's drag, by the wheel, and by moving the
//             focus to a thumbnail out of view (reveal), a bar at the grid's side showing where; a tap picks (a press that did not drag,
//             on its release); an empty or missing pictures folder said in words
//   Not       choosing several pictures, a fling that scrolls on after the finger lifts, or
//             folders other than the pictures folder and its camera folder ("Other files..."
//             hands over to the system's chooser)

#include "platform/qt/picker/GalleryPictures.h"
#include "platform/qt/picker/GalleryThumbnails.h"
#include "platform/qt/services/PanelButtons.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace qtplatform {

class WindowGallery {
public:
    enum class PartRole { Gallery, Text, Thumbnail, Button };
    struct Part {
        PartRole role;
        QString name;
        QString description;
        QRectF rect; // on the display; a thumbnail scrolled out of view lies outside the grid
        bool escape = false; // the button Escape presses
        int picture = -1; // a thumbnail's place in the listing
    };
    // What the gallery's choices lead to. Each runs once at most, after the gallery closed.
    struct Choices {
        std::function<void(const QString& path)> picked;
        std::function<void()> otherFiles;
    };

    // `changed` runs whenever the gallery's parts change (opened, scrolled, closed), so the window
    // redraws and reads them again; `repaint` when only its pixels did (a thumbnail came in).
    WindowGallery(GalleryListing listing, ThumbnailDecode decode, Choices choices, std::function<void()> changed, std::function<void()> repaint);

    // Lays the gallery out over a display of `size`, whose pixels are `pixelRatio` to a unit.
    void resize(QSizeF size, double pixelRatio = 1);
    void draw(QPainter& painter) const;

    // A finger or the mouse: down, moving, up. A press that moved less than a tap's slop is a tap
    // where it was released; one that moved more scrolls the grid.
    void pointerDown(QPointF at);
    void pointerMoved(QPointF at);
    void pointerUp(QPointF at);
    // A press and release at once (the keyboard's and a screen reader's press, a script's).
    void tap(QPointF at);
    // The wheel: positive moves the grid's content up, as scrolling down does.
    void scrollBy(double units);
    // Scrolls thumbnail `picture` wholly into view; answers where it lies then.
    QRectF reveal(int picture);
    // Closes the gallery as its Cancel does (Escape, the system's back).
    void close();
    bool closed() const { return _closed; }

    // In reading order: the gallery (holding the rest), the words for an empty folder, the
    // thumbnails, "Other files..." and Cancel.
    std::vector<Part> parts() const;
    const GalleryListing& listing() const { return _listing; }
    GalleryThumbnails& thumbnails() { return _thumbnails; }
    double scroll() const { return _scroll; }
    QRectF gridRect() const { return _grid; }
    QRectF thumbnailRect(int picture) const;
    int columns() const { return _columns; }
    // Where a named button lies, for tests; an empty rectangle for another name.
    QRectF buttonRect(const QString& name) const;

private:
    void layout();
    void setScroll(double scroll);
    void askForThumbnails();
    int pictureAt(QPointF at) const;
    void pick(int picture);
    void finish(std::function<void()> then);
    QString emptyWords() const;
    void drawThumbnail(QPainter& painter, int picture) const;
    void drawScrollBar(QPainter& painter) const;

    GalleryListing _listing;
    GalleryThumbnails _thumbnails;
    Choices _choices;
    std::function<void()> _changed;
    std::function<void()> _repaint;
    std::vector<PanelButton> _buttons;
    QSizeF _size;
    double _pixelRatio = 1;
    QRectF _title, _grid, _empty;
    double _textSize = 14;
    int _columns = 3;
    double _cell = 0, _gap = 4;
    double _scroll = 0;
    double _content = 0; // the height of all the rows of thumbnails
    std::optional<QPointF> _down; // where the press now held began
    double _scrollAtDown = 0;
    bool _dragging = false;
    bool _closed = false;
};

}
