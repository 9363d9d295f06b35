#pragma once

namespace qtplatform {

// Qt's raster engine splits every fill or copy of more than about a hundred rows into pieces for
// the threads of Qt's global pool and waits for them all, unless it runs on one of those threads
// itself. The app's fills are small and many (a frame of the live video, the art of a screen), so
// handing them over costs more than the work: with the pool as large as Qt makes it (a thread a
// core), two thirds of the camera's processor time at 1080x1920 went to waking threads and
// switching between them. Two threads, measured side by side with one, three and four: the camera
// at 1080x1920 took 7.0 to 7.3 % of a core (6.8 to 7.1 with one, 8.5 to 9.1 with four; 9.3 with
// Qt's own fifteen here), and the start-up's rasters, made as tasks on the pool (SvgGraphic),
// still run two at a time (first frame 12.8 ms after launch, 15.0 with one thread).
// Called once the application object exists; the pool is the process's, so this holds for every
// thread that draws.
void limitDrawingThreads();

}
