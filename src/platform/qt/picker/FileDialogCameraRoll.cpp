#include "platform/qt/picker/FileDialogCameraRoll.h"

#include "platform/qt/services/PhoneLayout.h"
#include "platform/qt/services/XdgPortal.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

namespace qtplatform {

namespace {

// The widget dialog is cramped below this on a desktop.
constexpr QSize DESKTOP_DIALOG_SIZE(720, 520);

}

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

QList<ChooserFilter> FileDialogCameraRoll::imageFilters()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        // Vector drawings are not photos, and the decoder refuses them.
        if (format == "svg" || format == "svgz")
            continue;
        const QString extension = QString::fromLatin1(format).toLower();
        patterns << "*." + extension << "*." + extension.toUpper();
    }
    return { { QCoreApplication::translate("FileDialogCameraRoll", "Images"), patterns },
        { QCoreApplication::translate("FileDialogCameraRoll", "All files"), { "*" } } };
}

QStringList FileDialogCameraRoll::imageNameFilters()
{
    QStringList written;
    for (const ChooserFilter& filter : imageFilters())
        written << filter.name + " (" + filter.patterns.join(' ') + ")";
    return written;
}

QString FileDialogCameraRoll::picturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

QString FileDialogCameraRoll::startFolder() const
{
    return !_lastFolder.isEmpty() && QFileInfo(_lastFolder).isDir() ? _lastFolder : picturesFolder();
}

void FileDialogCameraRoll::browseForImage()
{
    if (showGallery())
        return;
    openChooser();
}

bool FileDialogCameraRoll::showGallery()
{
    if (!_galleryPresenter)
        return false;
    GalleryChoices choices;
    choices.picked = [this](const QString& path) { fileChosen(path); };
    // After the press that closed the gallery is over, so the chooser's window is not made inside
    // the window's own input event.
    choices.otherFiles = [this] { QTimer::singleShot(0, _context.get(), [this] { openChooser(); }); };
    return _galleryPresenter(std::move(choices));
}

void FileDialogCameraRoll::openChooser()
{
    // Widgets need a QApplication; without one there is no dialog to show.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        notifyError();
        return;
    }
    // The app's window, to show the dialog over; the roll may be made before the window is.
    QWidget* window = _parent ? _parent.data() : QApplication::activeWindow();
    if (!window) {
        // Not focused (a press from a script, a shell that gave the focus elsewhere): the app's
        // one shown window.
        for (QWidget* candidate : QApplication::topLevelWidgets()) {
            if (candidate->isVisible() && candidate != _dialog.data() && !window)
                window = candidate;
        }
    }
    if (!askPortal(window))
        openWidgetDialog(window);
}

void FileDialogCameraRoll::openWidgetDialog(QWidget* window)
{
    QFileDialog* dialog = _dialog ? _dialog.data() : makeDialog(window == _dialog ? nullptr : window);
    if (dialog->isVisible()) {
        dialog->raise();
        dialog->activateWindow();
        return;
    }
    dialog->setDirectory(startFolder());
    if (window && window != dialog && dialog->testOption(QFileDialog::DontUseNativeDialog)) {
        const QScreen* screen = window->screen();
        const QRect available = screen ? screen->availableGeometry() : window->geometry();
        dialog->setGeometry(dialogPlacement(window->geometry(), available, dialog->sizeHint().expandedTo(DESKTOP_DIALOG_SIZE)));
    }
    // open(), not exec(): the app's timers, camera and sounds keep running while the user chooses.
    dialog->open();
    if (!dialog->isVisible())
        notifyError();
}

bool FileDialogCameraRoll::askPortal(QWidget* window)
{
    if (!_nativeDialog || !portalRuns())
        return false;
    if (!_portal)
        _portal = std::make_unique<PortalFileChooser>();
    // The portal's chooser is already up: it is the portal's to raise.
    if (_portal->isOpen())
        return true;
    QWindow* parent = window ? window->windowHandle() : nullptr;
    QPointer<QWidget> guarded(window);
    return _portal->open(parent, QCoreApplication::translate("FileDialogCameraRoll", "Choose a picture"), startFolder(), imageFilters(), [this, guarded](const PortalFileChooser::Answer& answer) {
        if (answer.path)
            fileChosen(*answer.path);
        // A portal that does not take the request leaves the widget dialog; a cancel, as in
        // the widget dialog, is not reported.
        else if (answer.unanswered)
            openWidgetDialog(guarded.data());
    });
}

QFileDialog* FileDialogCameraRoll::makeDialog(QWidget* window)
{
    _dialog = new QFileDialog(window, QCoreApplication::translate("FileDialogCameraRoll", "Choose a picture"));
    _dialog->setFileMode(QFileDialog::ExistingFile);
    _dialog->setAcceptMode(QFileDialog::AcceptOpen);
    _dialog->setNameFilters(imageNameFilters());
    // The portal's chooser is asked directly (askPortal); this dialog is always Qt's widget
    // dialog, whose popups and placement this roll looks after.
    _dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    QObject::connect(_dialog.data(), &QFileDialog::fileSelected, _context.get(), [this](const QString& path) { fileChosen(path); });
    QObject::connect(_dialog.data(), &QDialog::finished, _context.get(), [this] {
        closePopups();
        // Once more after the events the closing set off, in case one of them lists again; then
        // the dialog goes, so a screen reader finds none of its many widgets left in the tree
        // (some still called focused and showing). The next pick makes a new one.
        QTimer::singleShot(0, _context.get(), [this] {
            closePopups();
            if (_dialog && !_dialog->isVisible())
                _dialog->deleteLater();
        });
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
    _lastFolder = info.absolutePath();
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
