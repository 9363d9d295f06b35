#pragma once

// The desktop's camera roll: a file dialog for one existing picture.
//   Supports  the raster formats QImageReader reads (each extension in lower and upper case, as cameras
//             name their files "IMG_0001.JPG"); a dialog that does not block the event loop;
//             reporting a dialog that cannot be shown (no QApplication) or a chosen path that is
//             not an existing file
//   Not       a photo library, several files at once, or reporting a cancel

#include "platform/CameraRoll.h"

#include <QPointer>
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
    // `parent`: the window the dialog belongs to, or null. `nativeDialog`: false uses Qt's own
    // dialog rather than the desktop's, which tests need in order to drive it.
    explicit FileDialogCameraRoll(QWidget* parent = nullptr, bool nativeDialog = true);
    ~FileDialogCameraRoll() override;

    void subscribeSelected(const void* owner, std::function<void(const platform::PickedFile&)> handler) override;
    void subscribeError(const void* owner, std::function<void()> handler) override;
    // Shows the dialog, or raises it when it is already open.
    void browseForImage() override;

    // The dialog, made at the first browse; null before it or once its parent window is gone.
    QFileDialog* dialog() const;
    // "Images (*.bmp *.BMP *.jpeg *.JPEG ...)".
    static QStringList imageNameFilters();

private:
    QFileDialog* makeDialog();
    void closePopups();
    void fileChosen(const QString& path);
    void notifySelected(const platform::PickedFile& file);
    void notifyError();

    QPointer<QWidget> _parent;
    bool _nativeDialog;
    QPointer<QFileDialog> _dialog;
    std::unique_ptr<QObject> _context; // the dialog's connections end with it
    platform::Subscribers<const platform::PickedFile&> _selected;
    platform::Subscribers<> _errors;
};

}
