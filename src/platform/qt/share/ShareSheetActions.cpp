/*
 * Carries out the sheet's buttons and keeps one status, text and failed flag, which say() and
 * fail() replace before telling the listener. Opening, e-mailing and handing to a chosen program
 * first get a file through savedOrSave(), and stop if that gives an empty path. The two portal
 * hand-overs end later, in a callback that goes to handedOver() if this object still exists.
 */
#include "platform/qt/share/ShareSheetActions.h"

#include "platform/qt/services/SystemBrowser.h"
#include "platform/qt/share/PictureSave.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMimeData>
#include <QStandardPaths>

namespace qtplatform {

namespace {

// The sheet's words in the interface language; each is marked where it stands
// (QT_TRANSLATE_NOOP) so the catalogues find it under the sheet's context.
QString shown(const char* text)
{
    return QCoreApplication::translate("ShareSheet", text);
}

bool openInDesktopViewer(const QUrl& url, QString& why)
{
    std::string reason;
    if (openWithDefaultProgram(url.toString().toStdString(), reason))
        return true;
    why = QString::fromStdString(reason);
    return false;
}

}

ShareSheetActions::ShareSheetActions(ShareSheetContent content, ShareSheetServices services)
    : _content(std::move(content))
    , _services(std::move(services))
{
    // Filled in here because openInViewer() calls it unchecked, and calling an empty std::function
    // throws. The empty email and openWith stay empty: canEmail() and canOpenWith() report just
    // that.
    if (!_services.open)
        _services.open = openInDesktopViewer;
}

QString ShareSheetActions::sharedText(const QString& message, const QString& link)
{
    return message + "\n" + link;
}

QString ShareSheetActions::save()
{
    const PictureSaved saved = savePicture(_content.picture, _services.now(), _services.environment);
    if (saved.failure) {
        // Compared as text, not by pointer. Any reason other than the missing pictures folder is
        // reported as NotSaved.
        const ShareFailure reason = std::string_view(saved.failure) == NO_PICTURES_FOLDER ? ShareFailure::NoPicturesFolder : ShareFailure::NotSaved;
        fail(reason, saved.shown, QString::fromStdString(saved.detail));
        return {};
    }
    say(saved.shown);
    _services.trace.line("sheet.saved " + QFile::encodeName(saved.path).toStdString());
    // Set only on success, so a failed save does not forget an earlier file that may still be
    // there.
    _saved = saved.path;
    return saved.path;
}

// Save, then Open, then an e-mail write one file between them; if it is deleted in between, the
// next action writes a new one. Reusing the file leaves the status as it was, while a new save
// sets it.
QString ShareSheetActions::savedOrSave()
{
    // The person may have moved or deleted it meanwhile.
    if (!_saved.isEmpty() && QFileInfo(_saved).isFile())
        return _saved;
    return save();
}

void ShareSheetActions::copy()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        fail(ShareFailure::NoClipboard, shown(QT_TRANSLATE_NOOP("ShareSheet", "Not copied: there is no clipboard here.")), "no clipboard");
        return;
    }
    // The clipboard takes ownership in setMimeData(), so this is not deleted here. Picture and
    // text go into one object because a second setMimeData() would replace the first.
    auto* data = new QMimeData;
    data->setImageData(_content.picture);
    data->setText(sharedText(_content.message, _content.link));
    clipboard->setMimeData(data);
    // The clipboard answers what it holds now: another owner, or none, means the copy did not take.
    const QMimeData* held = clipboard->mimeData();
    if (!held || !held->hasImage() || !held->hasText()) {
        fail(ShareFailure::NoClipboard, shown(QT_TRANSLATE_NOOP("ShareSheet", "Not copied: the clipboard did not take the picture.")), "the clipboard kept neither picture nor text");
        return;
    }
    say(shown(QT_TRANSLATE_NOOP("ShareSheet", "Copied the picture and the link.")));
    _services.trace.line("sheet.copied");
}

void ShareSheetActions::openInViewer()
{
    const QString path = savedOrSave();
    if (path.isEmpty())
        return;
    QString why;
    if (!_services.open(QUrl::fromLocalFile(path), why)) {
        // The picture stays saved: the user can open it later from the pictures folder.
        fail(ShareFailure::NoViewer, shown(QT_TRANSLATE_NOOP("ShareSheet", "Saved to %1, but no viewer opened it.")).arg(path), "no viewer opened " + path + ": " + why);
        return;
    }
    // Success sets no status of its own: after a fresh save the sheet goes on saying where the
    // picture went.
    _services.trace.line("sheet.opened " + path.toStdString());
}

void ShareSheetActions::sendByEmail()
{
    if (!_services.email)
        return;
    const QString path = savedOrSave();
    if (path.isEmpty())
        return;
    // The answer can come after the sheet closed, and the callback holds a bare `this`. The weak
    // pointer expires with the member _alive, so lock() must succeed before anything here is
    // touched; a shared copy in the callback would defeat the check.
    std::weak_ptr<int> alive = _alive;
    _services.email(path, sharedText(_content.message, _content.link), [this, alive, path](SendOutcome outcome, const QString& why) {
        if (alive.lock())
            handedOver(outcome, why, path, "sheet.emailed ", shown(QT_TRANSLATE_NOOP("ShareSheet", "Handed the picture to your e-mail program.")),
                shown(QT_TRANSLATE_NOOP("ShareSheet", "Saved to %1, but no e-mail program took it.")).arg(path));
    });
}

void ShareSheetActions::openWithChosen()
{
    if (!_services.openWith)
        return;
    const QString path = savedOrSave();
    if (path.isEmpty())
        return;
    std::weak_ptr<int> alive = _alive;
    _services.openWith(path, [this, alive, path](SendOutcome outcome, const QString& why) {
        if (alive.lock())
            handedOver(outcome, why, path, "sheet.opened-with ", shown(QT_TRANSLATE_NOOP("ShareSheet", "Handed the picture to the program you chose.")),
                shown(QT_TRANSLATE_NOOP("ShareSheet", "Saved to %1, but no program took it.")).arg(path));
    });
}

// Common end of both hand-overs. `traced` must end in a space, since the path is appended directly
// to it.
void ShareSheetActions::handedOver(SendOutcome outcome, const QString& why, const QString& path, const char* traced, const QString& handed, const QString& failed)
{
    // A cancel in the other program changes nothing: the sheet still says where the picture is.
    if (outcome == SendOutcome::Cancelled)
        return;
    if (outcome == SendOutcome::Failed) {
        fail(ShareFailure::NotSent, failed, "no program took " + path + ": " + why);
        return;
    }
    say(handed);
    _services.trace.line(traced + QFile::encodeName(path).toStdString());
}

void ShareSheetActions::cancel()
{
    // Only traces; closing is left to whoever shows the sheet.
    _services.trace.line("sheet.cancel");
}

void ShareSheetActions::say(const QString& text)
{
    // Flag and text both change before the listener runs, because it reads both to colour and lay
    // out the status.
    _failed = false;
    _status = text;
    if (_statusChanged)
        _statusChanged();
}

// `shown` is the translated sentence for the person, `detail` the untranslated one for the debug
// log.
void ShareSheetActions::fail(ShareFailure reason, const QString& shown, const QString& detail)
{
    _failed = true;
    _status = shown;
    reportShareFailure(_services.trace, _services.log, ShareStep::Sheet, reason, detail.toStdString());
    if (_statusChanged)
        _statusChanged();
}

}
