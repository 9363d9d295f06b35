/*
 * Lets a share service show its sheet inside the display on a phone-sized window. presentFor gives
 * the service two callbacks, and the one that presents builds the sheet, which this object then
 * owns until a press or close() ends it. When the sheet appears, closes or reports a change,
 * changed() marks the stage.
 */
#include "host/SheetOverDisplay.h"

#include "platform/display/tree/Stage.h"
#include "platform/qt/services/PhoneLayout.h"
#include "platform/qt/share/SheetShareService.h"
#include "platform/qt/share/WindowSheet.h"

#include <QCoreApplication>
#include <QPainter>

namespace host {

SheetOverDisplay::SheetOverDisplay(display::Stage& stage, std::function<std::string()> resultCreature)
    : _stage(stage)
    , _resultCreature(std::move(resultCreature))
{
}

// Defined here because destroying the unique_ptr needs the whole WindowSheet type, which the
// header only declares.
SheetOverDisplay::~SheetOverDisplay() = default;

void SheetOverDisplay::presentFor(qtplatform::SheetShareService& shares)
{
    qtplatform::SheetShareService::Presenter presenter;
    presenter.pictureName = [this] {
        const std::string creature = _resultCreature();
        return creature.empty() ? QCoreApplication::translate("ShareSheet", "Picture of your result")
                                : QCoreApplication::translate("ShareSheet", "Picture of your result: %1").arg(QString::fromStdString(creature));
    };
    presenter.present = [this](qtplatform::ShareSheetContent& content, qtplatform::ShareSheetServices& services) {
        // A dialog of its own only over a window larger than a phone's.
        if (!qtplatform::phoneSized(QSize(_stage.displayWidth(), _stage.displayHeight())))
            return false;
        // Moved from only after the size check, so a refusal leaves the content and services whole
        // for the caller.
        _sheet = std::make_unique<qtplatform::WindowSheet>(std::move(content), std::move(services), [this] { changed(); });
        _sheet->resize(QSizeF(_stage.displayWidth(), _stage.displayHeight()));
        changed();
        return true;
    };
    shares.setPresenter(std::move(presenter));
}

void SheetOverDisplay::changed()
{
    _stage.markDirty();
    _stage.markStructureChanged();
}

bool SheetOverDisplay::close()
{
    if (!_sheet)
        return false;
    _sheet->close();
    _sheet.reset();
    changed();
    return true;
}

bool SheetOverDisplay::press(double displayX, double displayY)
{
    if (!_sheet)
        return false;
    _sheet->press(QPointF(displayX, displayY));
    // Asked after press() has returned, so the sheet is not destroyed while its own code runs.
    if (_sheet->closed()) {
        _sheet.reset();
        changed();
    }
    return true;
}

void SheetOverDisplay::resize(int width, int height)
{
    if (_sheet)
        _sheet->resize(QSizeF(width, height));
}

void SheetOverDisplay::draw(QPainter& painter) const
{
    if (_sheet)
        _sheet->draw(painter);
}

}
