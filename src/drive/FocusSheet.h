#pragma once

// Pictures of the keyboard focus ring on every control of the photo screen, in each state that
// shows them, for `make demo`: how a keyboard user sees the focus on each, judged by eye.

#include <QImage>

#include <string>
#include <vector>

namespace host {

class DrivenPhone;

struct FocusPicture {
    QImage picture;
    std::string title; // "result: Share"
};

// Drives `host` from a result on the photo screen (where the tour ends) through a new scan with
// its rate prompt to the live camera, and pictures the ring on each control shown on the way.
// Empty when the host is not showing a result.
std::vector<FocusPicture> focusPictures(DrivenPhone& host);

}
