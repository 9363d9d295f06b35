#pragma once

#include <QString>

namespace host {

// The picture area with anything the app may put in it (pictures of every shape, a transparent
// one, a small and a large camera, nothing), each a run of this program on simulated devices, on
// one sheet: `folder`/picture-area-sheet.png. Returns the exit status.
int writePictureAreaSheet(const QString& folder);

}
