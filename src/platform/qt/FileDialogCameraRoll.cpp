#include "platform/qt/FileDialogCameraRoll.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

namespace qtplatform {

QFileDialog* FileDialogCameraRoll::dialog() const
{
    return _dialog.data();
}

FileDialogCameraRoll::FileDialogCameraRoll(QWidget* parent, bool nativeDialog)
    : _parent(parent)
    , _nativeDialog(nativeDialog)
    , _context(std::make_unique<QObject>())
{
}

FileDialogCameraRoll::~FileDialogCameraRoll()
{
    // The roll owns its dialog even when a window is its parent; the guard knows if the window
    // already took it down.
    delete _dialog.data();
}

void FileDialogCameraRoll::subscribeSelected(const void* owner, std::function<void(const platform::PickedFile&)> handler)
{
    _selected.add(owner, std::move(handler));
}

void FileDialogCameraRoll::subscribeError(const void* owner, std::function<void()> handler) { _errors.add(owner, std::move(handler)); }

QStringList FileDialogCameraRoll::imageNameFilters()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        // Vector drawings are not photos, and the decoder refuses them.
        if (format == "svg" || format == "svgz")
            continue;
        const QString extension = QString::fromLatin1(format).toLower();
        patterns << "*." + extension << "*." + extension.toUpper();
    }
    return { "Images (" + patterns.join(' ') + ")" };
}

void FileDialogCameraRoll::browseForImage()
{
    // Widgets need a QApplication; without one there is no dialog to show.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        notifyError();
        return;
    }
    QFileDialog* dialog = _dialog ? _dialog.data() : makeDialog();
    if (dialog->isVisible()) {
        dialog->raise();
        dialog->activateWindow();
        return;
    }
    // open(), not exec(): the app's timers, camera and sounds keep running while the user chooses.
    dialog->open();
    if (!dialog->isVisible())
        notifyError();
}

QFileDialog* FileDialogCameraRoll::makeDialog()
{
    _dialog = new QFileDialog(_parent.data(), QObject::tr("Choose a picture"));
    _dialog->setFileMode(QFileDialog::ExistingFile);
    _dialog->setAcceptMode(QFileDialog::AcceptOpen);
    _dialog->setNameFilters(imageNameFilters());
    _dialog->setOption(QFileDialog::DontUseNativeDialog, !_nativeDialog);
    const QStringList pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures.first()).isDir())
        _dialog->setDirectory(pictures.first());
    QObject::connect(_dialog.data(), &QFileDialog::fileSelected, _context.get(), [this](const QString& path) { fileChosen(path); });
    QObject::connect(_dialog.data(), &QDialog::finished, _context.get(), [this] {
        closePopups();
        // Once more after the events the closing set off, in case one of them lists again.
        QTimer::singleShot(0, _context.get(), [this] { closePopups(); });
    });
    return _dialog.data();
}

void FileDialogCameraRoll::closePopups()
{
    // The name field's completion list is a popup window of its own. Left showing after the dialog
    // closes (Return accepts the dialog without closing it), it takes the next click anywhere,
    // and the app never sees that click.
    if (!_dialog)
        return;
    for (QCompleter* completer : _dialog->findChildren<QCompleter*>()) {
        if (QWidget* popup = completer->popup())
            popup->hide();
    }
}

void FileDialogCameraRoll::fileChosen(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) {
        notifyError();
        return;
    }
    // The picture is decoded off the app's thread: a large photo takes a noticeable moment. The
    // path is handed on as the file system's own bytes, so a name that is not UTF-8 still opens.
    notifySelected({ QFile::encodeName(path).toStdString(), true });
}

void FileDialogCameraRoll::notifySelected(const platform::PickedFile& file)
{
    _selected.notify(file);
}

void FileDialogCameraRoll::notifyError()
{
    _errors.notify();
}

}
