#include "platform/qt/share/SheetShareService.h"

#include "platform/display/Picture.h"
#include "platform/qt/share/DesktopShareService.h"
#include "platform/qt/share/ShareSheet.h"

#include <QApplication>
#include <QImage>

namespace qtplatform {

SheetShareService::SheetShareService(std::string language, platform::Trace& trace, platform::DebugLog& log)
    : _language(std::move(language))
    , _trace(trace)
    , _log(log)
{
}

SheetShareService::~SheetShareService()
{
    delete _sheet.data();
}

void SheetShareService::prepare()
{
    _trace.line("share.prepare");
}

qtplatform::ShareSheet* SheetShareService::sheet() const
{
    return _sheet.data();
}

void SheetShareService::share(std::string_view message, const display::Picture& screenshot, std::string_view link, const platform::ShareOptions& options)
{
    traceShare(_trace, _language, link, screenshot);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        _log.write("share failed: no window system to show the share sheet on");
        _trace.line("share.failed no-window-system");
        return;
    }
    // The sheet keeps its own copy: the app releases its screenshot at the next share.
    QImage picture;
    if (!screenshot.empty()) {
        picture = QImage(reinterpret_cast<const uchar*>(screenshot.premultipliedData()), screenshot.width(), screenshot.height(),
            screenshot.width() * 4, QImage::Format_ARGB32_Premultiplied)
                      .copy();
    }
    delete _sheet.data();
    // The app's window is the active one: the share press came through it.
    QWidget* window = QApplication::activeWindow();
    _sheet = new qtplatform::ShareSheet({ QString::fromStdString(options.title), QString::fromUtf8(message.data(), qsizetype(message.size())),
                                            QString::fromUtf8(link.data(), qsizetype(link.size())), picture },
        { _log, _trace }, window);
    _sheet->setAttribute(Qt::WA_DeleteOnClose);
    // open(), not exec(): the app's music, timers and overlay go on while the sheet is up.
    _sheet->open();
    _trace.line("sheet.show");
}

}
