#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Follows the app's trace file while the app runs and notes when each line showed up, on the
// test's own clock. The trace has no times of its own; a line seen at time T was written no
// later than T, so times taken from here are never earlier than the event itself.
class TraceWatcher {
public:
    struct Line {
        qint64 seenMs = 0;
        QString text;
    };

    TraceWatcher(QString path, const QElapsedTimer& clock);

    // Reads what was added since the last call.
    void poll();
    const std::vector<Line>& lines() const { return _lines; }
    // The first line that equals `text` (or starts with it plus a space) seen at or after `fromMs`.
    std::optional<Line> first(const QString& text, qint64 fromMs = 0) const;
    QStringList texts() const;

private:
    QString _path;
    const QElapsedTimer& _clock;
    QFile _file;
    QByteArray _partial;
    std::vector<Line> _lines;
};
