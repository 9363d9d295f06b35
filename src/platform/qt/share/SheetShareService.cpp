#include "platform/qt/share/SheetShareService.h"

#include "platform/display/drawing/Picture.h"
#include "platform/display/drawing/PictureImage.h"
#include "platform/qt/share/ShareFailure.h"
#include "platform/qt/services/XdgPortal.h"
#include "platform/qt/share/ShareSheet.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QWindow>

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
    // Asked once, long before a share: the sheet then offers at once what the portal can do.
    if (_send || !QCoreApplication::instance() || !qtplatform::sessionBusKnown())
        return;
    _send = std::make_unique<qtplatform::PortalSend>();
    _send->probe([this](qtplatform::SendOffers offers) {
        _offers = offers;
        _trace.line(std::string("share.offers") + (offers.email ? " email" : "") + (offers.openWith ? " open-with" : ""));
    });
}

void SheetShareService::offerSends(qtplatform::ShareSheetServices& services)
{
    // The app's window is the active one: the share press came through it.
    QPointer<QWidget> window = QApplication::activeWindow();
    auto parent = [window] { return window ? window->windowHandle() : nullptr; };
    qtplatform::PortalSend* send = _send.get();
    if (send && _offers.email)
        services.email = [send, parent](const QString& path, const QString& body, qtplatform::SendDone done) { send->composeEmail(parent(), path, body, std::move(done)); };
    if (send && _offers.openWith)
        services.openWith = [send, parent](const QString& path, qtplatform::SendDone done) { send->openWith(parent(), path, std::move(done)); };
}

qtplatform::ShareSheet* SheetShareService::sheet() const
{
    return _sheet.data();
}

void SheetShareService::share(std::string_view message, const display::Picture& screenshot, std::string_view link, const platform::ShareOptions& options)
{
    qtplatform::traceShare(_trace, _language, link, screenshot);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        qtplatform::reportShareFailure(_trace, _log, qtplatform::ShareStep::Share, qtplatform::ShareFailure::NoWindowSystem,
            "no window system to show the share sheet on");
        return;
    }
    // The sheet keeps its own copy: the app releases its screenshot at the next share.
    // The title the app hands over is shown in the interface language; the message is the app's
    // own choice of language and is shown as it came.
    static const char* const SHARE_TITLE = QT_TRANSLATE_NOOP("ShareSheet", "Share with ...");
    const QString title = options.title == SHARE_TITLE ? QCoreApplication::translate("ShareSheet", SHARE_TITLE) : QString::fromStdString(options.title);
    qtplatform::ShareSheetContent content { title, QString::fromUtf8(message.data(), qsizetype(message.size())),
        QString::fromUtf8(link.data(), qsizetype(link.size())), screenshot.empty() ? QImage() : display::imageOf(screenshot).copy(),
        _presenter.pictureName ? _presenter.pictureName() : QCoreApplication::translate("ShareSheet", "Picture of your result") };
    qtplatform::ShareSheetServices services { _log, _trace };
    offerSends(services);
    delete _sheet.data();
    if (_presenter.present && _presenter.present(content, services)) {
        _trace.line("sheet.show");
        return;
    }
    // The app's window is the active one: the share press came through it.
    QWidget* window = QApplication::activeWindow();
    _sheet = new qtplatform::ShareSheet(std::move(content), std::move(services), window);
    _sheet->setAttribute(Qt::WA_DeleteOnClose);
    // open(), not exec(): the app's music, timers and overlay go on while the sheet is up.
    _sheet->open();
    _trace.line("sheet.show");
}

}
