#pragma once

// The desktop portal's file chooser, asked directly over the session bus: the chooser Linux
// phones show, and the one sandboxed desktops offer. Qt's portal theme gives it no folder to open
// in, a filter name with a stray space ("Images ") and the parent "x11:1" on Wayland, so the
// chooser opened at "Recent" with no window of the app to sit over.
//   Supports  one picture at a time, opened in a given folder (current_folder), over the app's
//             window (its X11 id or its exported Wayland handle), with a filter of image files by
//             pattern and one of all files; the answer as a local path; a cancel or a failure as
//             no path
//   Not       several files, or choosers that answer with other than file:// addresses

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

class QWindow;

namespace qtplatform {

struct ChooserFilter {
    QString name; // "Images"
    QStringList patterns; // "*.jpg", "*.JPG", ...
};

class PortalFileChooser final : public QObject {
    Q_OBJECT

public:
    // `done` gets the chosen file's path, or nothing for a cancel or a chooser that failed.
    using Done = std::function<void(std::optional<QString>)>;

    // Asks the chooser; false when the request could not be made (no bus, no portal), and then
    // `done` is never called. One request at a time: a new one while one is open is refused.
    bool open(QWindow* parent, const QString& title, const QString& folder, const QList<ChooserFilter>& filters, Done done);
    bool isOpen() const { return !_request.isEmpty(); }

    // The options the request carries, for tests of what the chooser is asked.
    static QVariantMap options(const QString& token, const QString& folder, const QList<ChooserFilter>& filters);

private slots:
    void answered(uint response, const QVariantMap& results);

private:
    QString _request; // the request's object path while one is open
    Done _done;
};

}
