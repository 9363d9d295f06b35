#include "platform/qt/share/ShareSheet.h"

#include "platform/qt/services/PhoneLayout.h"
#include "platform/qt/share/PictureSave.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace qtplatform {

namespace {

// The sheet's size as a dialog on a desktop.
constexpr QSize DESKTOP_SHEET_SIZE(460, 640);

// The screenshot over a dark ground, as the app's own screen shows what nothing covers.
QPixmap preview(const QImage& picture)
{
    QImage shown(picture.size(), QImage::Format_RGB32);
    shown.fill(QColor(24, 24, 28));
    QPainter painter(&shown);
    painter.drawImage(0, 0, picture);
    painter.end();
    return QPixmap::fromImage(shown);
}

// Keeps the preview as large as its room allows, in proportion.
class PreviewLabel final : public QLabel {
public:
    explicit PreviewLabel(QPixmap pixmap)
        : _pixmap(std::move(pixmap))
    {
        setAlignment(Qt::AlignCenter);
        setMinimumSize(64, 64);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        if (!_pixmap.isNull())
            setPixmap(_pixmap.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

private:
    QPixmap _pixmap;
};

}

ShareSheet::ShareSheet(ShareSheetContent content, ShareSheetServices services, QWidget* window)
    : QDialog(window)
    , _content(std::move(content))
    , _services(std::move(services))
{
    if (!_services.open)
        _services.open = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    setWindowTitle(_content.title);
    build();
    place(window);
}

void ShareSheet::build()
{
    auto* layout = new QVBoxLayout(this);
    // The title the app hands over is shown in the interface language; the message is the app's
    // own choice of language and is shown as it came.
    static const char* const SHARE_TITLE = QT_TR_NOOP("Share with ...");
    auto* title = new QLabel(_content.title == QLatin1StringView(SHARE_TITLE) ? tr(SHARE_TITLE) : _content.title);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    title->setFont(bold);
    layout->addWidget(title);
    layout->addWidget(new PreviewLabel(preview(_content.picture)), 1);
    auto* message = new QLabel(_content.message);
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(message);
    auto* link = new QLabel(_content.link);
    link->setWordWrap(true);
    link->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(link);
    _status = new QLabel;
    _status->setWordWrap(true);
    _status->setObjectName("status");
    layout->addWidget(_status);

    auto* buttons = new QHBoxLayout;
    auto addButton = [&](const QString& text, const char* name, auto action) {
        auto* button = new QPushButton(text);
        button->setObjectName(name);
        button->setAutoDefault(false);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, action);
        return button;
    };
    addButton(tr("&Save"), "save", [this] { save(); });
    addButton(tr("&Copy"), "copy", [this] { copy(); });
    addButton(tr("&Open"), "open", [this] { openInViewer(); });
    addButton(tr("Cancel"), "cancel", [this] {
        _services.trace.line("sheet.cancel");
        reject();
    });
    layout->addLayout(buttons);
}

void ShareSheet::place(QWidget* window)
{
    if (!window) {
        resize(DESKTOP_SHEET_SIZE);
        return;
    }
    const QScreen* screen = window->screen();
    const QRect available = screen ? screen->availableGeometry() : window->geometry();
    setGeometry(dialogPlacement(window->geometry(), available, DESKTOP_SHEET_SIZE));
}

QString ShareSheet::sharedText(const QString& message, const QString& link)
{
    return message + "\n" + link;
}

QString ShareSheet::save()
{
    const PictureSaved saved = savePicture(_content.picture, _services.now(), _services.environment);
    if (saved.failure) {
        fail(saved.failure, saved.shown, QString::fromStdString(saved.detail));
        return {};
    }
    say(saved.shown);
    _services.trace.line("sheet.saved " + QFile::encodeName(saved.path).toStdString());
    return saved.path;
}

void ShareSheet::copy()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        fail(NO_CLIPBOARD, tr("Not copied: there is no clipboard here."), "no clipboard");
        return;
    }
    auto* data = new QMimeData;
    data->setImageData(_content.picture);
    data->setText(sharedText(_content.message, _content.link));
    clipboard->setMimeData(data);
    // The clipboard answers what it holds now: another owner, or none, means the copy did not take.
    const QMimeData* held = clipboard->mimeData();
    if (!held || !held->hasImage() || !held->hasText()) {
        fail(NO_CLIPBOARD, tr("Not copied: the clipboard did not take the picture."), "the clipboard kept neither picture nor text");
        return;
    }
    say(tr("Copied the picture and the link."));
    _services.trace.line("sheet.copied");
}

void ShareSheet::openInViewer()
{
    const QString path = save();
    if (path.isEmpty())
        return;
    if (!_services.open(QUrl::fromLocalFile(path))) {
        fail(NO_VIEWER, tr("Saved to %1, but no viewer opened it.").arg(path), "no viewer opened " + path);
        return;
    }
    _services.trace.line("sheet.opened " + path.toStdString());
}

QString ShareSheet::status() const
{
    return _status->text();
}

void ShareSheet::say(const QString& text)
{
    _failed = false;
    _status->setStyleSheet({});
    _status->setText(text);
}

void ShareSheet::fail(const char* reason, const QString& shown, const QString& detail)
{
    _failed = true;
    _status->setStyleSheet("color: #d03030;");
    _status->setText(shown);
    _services.log.write("share sheet: " + detail.toStdString());
    _services.trace.line(std::string("sheet.failed ") + reason);
}

}
