#pragma once

// The desktop's and Linux phones' camera roll: on a phone-sized window a gallery of the pictures
// folder drawn in the app's own window (the window's presenter shows a WindowGallery), else a file
// dialog for one existing picture.
//   Supports  a gallery in the window wherever the window's presenter takes it, whether or not a
//             portal runs, with "Other files..." handing over to the dialog below; in the dialog, the raster formats QImageReader reads (each extension in lower and upper case, as cameras
//             name their files "IMG_0001.JPG"), and "All files"; the portal's chooser where an XDG
//             desktop portal runs (PortalFileChooser: over the app's window, in the folder below),
//             Qt's widget dialog otherwise; a dialog that does not block the
//             event loop; opening in the pictures folder (home when there is none), then where the
//             last picture of this run was chosen; filling a phone-sized window, centred over a
//             larger one; no popup of the dialog left behind to take the next click; reporting a
//             dialog that cannot be shown (no QApplication) or a chosen path that is not an
//             existing file
//   Not       a photo library, several files at once, or reporting a cancel

#include "platform/CameraRoll.h"
#include "platform/Subscribers.h"
#include "platform/qt/picker/PortalFileChooser.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QFileDialog;
class QObject;
class QWidget;

namespace qtplatform {

class FileDialogCameraRoll final : public platform::CameraRoll {
public:
    // `parent`: the window the dialog belongs to, or null for the window active at the first browse.
    // `nativeDialog`: false always uses Qt's widget dialog, which tests need in order to drive it.
    explicit FileDialogCameraRoll(QWidget* parent = nullptr, bool nativeDialog = true);
    ~FileDialogCameraRoll() override;

    void subscribeSelected(const void* owner, std::function<void(const platform::PickedFile&)> handler) override;
    void subscribeError(const void* owner, std::function<void()> handler) override;
    // Shows the gallery or the dialog, or raises the dialog when it is already open.
    void browseForImage() override;

    // The window shows the gallery itself where it is phone-sized: the presenter takes the choices
    // and answers true, or false to leave the picking to the dialog.
    struct GalleryChoices {
        std::function<void(const QString& path)> picked;
        std::function<void()> otherFiles;
    };
    using GalleryPresenter = std::function<bool(GalleryChoices)>;
    void setGalleryPresenter(GalleryPresenter presenter) { _galleryPresenter = std::move(presenter); }

    // The widget dialog, made at the first browse that needs it; null before it, where the portal
    // answers, or once its parent window is gone.
    QFileDialog* dialog() const;
    // "Images" (*.bmp *.BMP *.jpeg *.JPEG ...), "All files" (*).
    static QList<ChooserFilter> imageFilters();
    // The same as the widget dialog writes them: "Images (*.bmp *.BMP ...)", "All files (*)".
    static QStringList imageNameFilters();
    // The user's pictures folder where it exists, home otherwise.
    static QString picturesFolder();

private:
    QFileDialog* makeDialog(QWidget* window);
    bool showGallery();
    void openChooser();
    bool askPortal(QWidget* window);
    void openWidgetDialog(QWidget* window);
    QString startFolder() const;
    void closePopups();
    void fileChosen(const QString& path);
    void notifySelected(const platform::PickedFile& file);
    void notifyError();

    GalleryPresenter _galleryPresenter;
    QPointer<QWidget> _parent;
    bool _nativeDialog;
    QPointer<QFileDialog> _dialog;
    std::unique_ptr<PortalFileChooser> _portal; // made at the first browse where the portal runs
    QString _lastFolder; // where the last picture was chosen; this run only
    std::unique_ptr<QObject> _context; // the dialog's connections end with it
    platform::Subscribers<const platform::PickedFile&> _selected;
    platform::Subscribers<> _errors;
};

}
