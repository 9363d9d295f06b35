#include "host/HostServices.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace host {

void TracingTimers::start(int delayMs, std::function<void()> callback)
{
    _trace.line("timer.start " + std::to_string(delayMs));
    _inner.start(delayMs, std::move(callback));
}

void TracingBrowser::open(std::string_view address)
{
    _trace.line("browser.open " + std::string(address));
    _inner.open(address);
}

DesktopShareService::DesktopShareService(std::string folder, std::string language, platform::Trace& trace)
    : _folder(std::move(folder))
    , _language(std::move(language))
    , _trace(trace)
{
}

void DesktopShareService::prepare()
{
    _trace.line("share.prepare");
}

void DesktopShareService::share(std::string_view message, const display::Picture& screenshot, std::string_view link, const share::ShareOptions& options)
{
    ++_shares;
    _trace.line("share.share " + _language + " " + std::to_string(link.size()) + " " + std::to_string(screenshot.width()) + "x" + std::to_string(screenshot.height()));
    if (_folder.empty() || screenshot.empty())
        return;
    QDir().mkpath(QString::fromStdString(_folder));
    const QString base = QString::fromStdString(_folder) + "/share-" + QString::number(_shares);
    QImage image(reinterpret_cast<const uchar*>(screenshot.premultipliedData()), screenshot.width(), screenshot.height(),
        screenshot.width() * 4, QImage::Format_ARGB32_Premultiplied);
    image.save(base + ".png", "PNG");
    QFile text(base + ".txt");
    if (!text.open(QIODevice::WriteOnly))
        return;
    auto put = [&](std::string_view key, std::string_view value) {
        text.write(key.data(), qint64(key.size()));
        text.write(": ");
        text.write(value.data(), qint64(value.size()));
        text.write("\n");
    };
    put("message", message);
    put("link", link);
    put("title", options.title);
    put("presentation", std::to_string(int(options.presentX)) + " " + std::to_string(int(options.presentY)) + " "
            + std::to_string(int(options.presentWidth)) + " " + std::to_string(int(options.presentHeight)));
    put("openIn", options.openIn ? "on" : "off");
}

}
