/*
 * Each poll() takes the file's new bytes, cuts them into lines and stamps them with one clock
 * reading, so the times are only as fine as the polling.
 */
#include "TraceWatcher.h"

TraceWatcher::TraceWatcher(QString path, const QElapsedTimer& clock)
    : _path(std::move(path))
    , _clock(clock)
{
}

void TraceWatcher::poll()
{
    // The file may not exist yet, so opening is tried again on each poll.
    if (!_file.isOpen()) {
        _file.setFileName(_path);
        if (!_file.open(QIODevice::ReadOnly))
            return;
    }
    _partial += _file.readAll();
    const qint64 now = _clock.elapsed();
    // Text after the last newline waits for its rest.
    for (qsizetype end = _partial.indexOf('\n'); end >= 0; end = _partial.indexOf('\n')) {
        _lines.push_back({ now, QString::fromUtf8(_partial.left(end)) });
        _partial.remove(0, end + 1);
    }
}

std::optional<TraceWatcher::Line> TraceWatcher::first(const QString& text, qint64 fromMs) const
{
    for (const Line& line : _lines) {
        if (line.seenMs >= fromMs && (line.text == text || line.text.startsWith(text + " ")))
            return line;
    }
    return std::nullopt;
}

QStringList TraceWatcher::texts() const
{
    QStringList out;
    for (const Line& line : _lines)
        out << line.text;
    return out;
}
