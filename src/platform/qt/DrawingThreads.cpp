/*
 * Caps the process-wide Qt thread pool at two threads.
 */
#include "platform/qt/DrawingThreads.h"

#include <QThreadPool>

namespace qtplatform {

void limitDrawingThreads()
{
    QThreadPool::globalInstance()->setMaxThreadCount(2);
}

}
