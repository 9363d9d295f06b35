#pragma once

namespace qtplatform {

// Qt's raster engine splits every fill or copy of more than about a hundred rows into pieces for
// the threads of Qt's global pool and waits for them all. The app's fills are small and many (a
// frame of the live video, the art of a screen), so handing them over costs more than the work:
// with the pool as Qt makes it, two thirds of the camera's processor time at 1080x1920 went to
// waking the threads and switching between them. Limited to one helper thread, the camera at
// 1080x1920 took 6.4 % of a core instead of 9.3 %, the gender screen's first raster 5.4 ms of the
// process's time instead of 7.9, and start-up to the first frame 12.0 ms instead of 14.0.
// Called once the application object exists; the pool is the process's, so this holds for every
// thread that draws.
void limitDrawingThreads();

}
