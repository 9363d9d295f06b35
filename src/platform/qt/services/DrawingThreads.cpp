/*
 * Caps Qt's process-wide pool at two threads; repeating it changes nothing.
 */
#include "platform/qt/services/DrawingThreads.h"

#include <QThreadPool>

namespace qtplatform {

void limitDrawingThreads()
{
    QThreadPool::globalInstance()->setMaxThreadCount(2);
}

}
