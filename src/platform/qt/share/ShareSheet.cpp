#include "platform/qt/share/ShareSheet.h"

#include "platform/qt/services/PhoneLayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace qtplatform {

namespace {

// The sheet's size as a dialog on a desktop.
constexpr QSize DESKTOP_SHEET_SIZE(460, 640);

// The screenshot over a dark ground, as the app's own screen shows what nothing covers; at the
// picture's own pixel ratio, so it is as sharp as the screen it was taken of.
QPixmap preview(const QImage& picture)
{
    QImage shown(picture.size(), QImage::Format_RGB32);
    shown.setDevicePixelRatio(picture.devicePixelRatio());
    shown.fill(QColor(24, 24, 28));
    QPainter painter(&shown);
    painter.drawImage(0, 0, picture);
    painter.end();
    return QPixmap::fromImage(shown);
}

// Keeps the preview as large as its room allows, in proportion, at the screen's pixels.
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
        if (_pixmap.isNull())
            return;
        const qreal ratio = devicePixelRatioF();
        QPixmap scaled = _pixmap.scaled(size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        setPixmap(scaled);
    }

private:
    QPixmap _pixmap;
};

}

ShareSheet::ShareSheet(ShareSheetContent content, ShareSheetServices services, QWidget* window)
    : QDialog(window)
    , _actions(std::move(content), std::move(services))
{
    setWindowTitle(_actions.content().title);
    setAccessibleName(_actions.content().title);
    build();
    place(window);
    _actions.setStatusChanged([this] { showStatus(); });
}

void ShareSheet::build()
{
    // The title is the dialog's own, shown once by the window manager.
    auto* layout = new QVBoxLayout(this);
    auto* picture = new PreviewLabel(preview(_actions.content().picture));
    picture->setAccessibleName(_actions.content().pictureName);
    layout->addWidget(picture, 1);
    for (const QString& text : { _actions.content().message, _actions.content().link }) {
        auto* label = new QLabel(text);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
    }
    // Hidden until there is something to say: a screen reader finds no empty label.
    _status = new QLabel;
    _status->setWordWrap(true);
    _status->setObjectName("status");
    _status->hide();
    layout->addWidget(_status);

    auto* buttons = new QHBoxLayout;
    auto addButton = [&](const QString& text, const QString& does, const char* name, auto action) {
        auto* button = new QPushButton(text);
        button->setObjectName(name);
        button->setAccessibleDescription(does);
        // Return presses the focused button, as Space does.
        button->setAutoDefault(true);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, action);
        return button;
    };
    addButton(tr("&Save"), tr("Save the picture in your Pictures folder"), "save", [this] { _actions.save(); });
    addButton(tr("&Copy"), tr("Copy the picture and the link, to paste them elsewhere"), "copy", [this] { _actions.copy(); });
    addButton(tr("&Open"), tr("Save the picture and open it in your picture viewer"), "open", [this] { _actions.openInViewer(); });
    // Only what the portal offers.
    if (_actions.canEmail())
        addButton(tr("Send by &e-mail"), tr("Write an e-mail with the picture attached and the message and the link in it"), "email", [this] { _actions.sendByEmail(); });
    if (_actions.canOpenWith())
        addButton(tr("Open &with…"), tr("Choose a program to send or edit the picture with, such as a chat"), "openWith", [this] { _actions.openWithChosen(); });
    addButton(tr("Cancel"), tr("Close the share sheet and go back to your result"), "cancel", [this] {
        _actions.cancel();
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

void ShareSheet::showStatus()
{
    _status->setStyleSheet(_actions.failed() ? "color: #d03030;" : "");
    _status->setText(_actions.status());
    _status->setVisible(!_actions.status().isEmpty());
    // The focus goes to what the action did, so a screen reader speaks it; Tab goes on from there.
    _status->setFocusPolicy(Qt::StrongFocus);
    _status->setFocus();
}

}
