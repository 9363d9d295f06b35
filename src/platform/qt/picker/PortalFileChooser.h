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
    struct Answer {
        std::optional<QString> path; // the chosen file; none for a cancel
        bool unanswered = false; // the portal did not take the request (no chooser, an error)
    };
    using Done = std::function<void(const Answer&)>;

    // Asks the chooser without waiting for it; false when there is no bus to ask on. `done` runs
    // once, on the main thread, with the answer. One request at a time: a new one while one is
    // open is refused.
    bool open(QWindow* parent, const QString& title, const QString& folder, const QList<ChooserFilter>& filters, Done done);
    bool isOpen() const { return !_request.isEmpty(); }

    // The options the request carries, for tests of what the chooser is asked.
    static QVariantMap options(const QString& token, const QString& folder, const QList<ChooserFilter>& filters);

private slots:
    void answered(uint response, const QVariantMap& results);

private:
    void finish(const Answer& answer);

    QString _request; // the request's object path while one is open
    QString _expected; // where the portal was expected to put it
    Done _done;
};

}
