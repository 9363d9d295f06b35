#pragma once

#include "platform/display/tree/Element.h"
#include "platform/display/video/VideoElement.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace display {

// The live videos one camera feeds. A video is held weakly: once discarded it is dropped on the
// next look, and feeding never touches it again.
class VideoFanOut {
public:
    // Adds the video unless it is there already.
    void attach(VideoElement& video)
    {
        const bool known = std::any_of(_videos.begin(), _videos.end(), [&](const auto& ref) { return ref == &video; });
        if (!known)
            _videos.emplace_back(&video);
    }

    // Drops discarded videos and answers whether any is left.
    bool anyLive()
    {
        std::erase_if(_videos, [](const auto& ref) { return !ref; });
        return !_videos.empty();
    }

    // Hands an upright frame to every live video. A video's frame handler could discard another
    // video, so each is looked up again as it is fed.
    void feed(const Picture& frame)
    {
        const auto videos = _videos;
        for (const auto& ref : videos) {
            if (VideoElement* video = ref.get())
                video->setFrame(frame);
        }
    }

    // Hands a frame prepared for a placement (VideoElement::setPreparedFrame) to every live video.
    void feedPrepared(const Picture& prepared, int turn, const std::function<Picture()>& fullSize = {})
    {
        const auto videos = _videos;
        for (const auto& ref : videos) {
            if (VideoElement* video = ref.get())
                video->setPreparedFrame(prepared, turn, fullSize);
        }
    }

    // Runs `visit` on every live video.
    template <class Visit>
    void forEach(Visit visit)
    {
        const auto videos = _videos;
        for (const auto& ref : videos) {
            if (VideoElement* video = ref.get())
                visit(*video);
        }
    }

    // How the newest live video is placed (VideoElement::placement), none without one: the one
    // shown on top is the one the frames are prepared for.
    std::optional<VideoElement::Placement> placement()
    {
        for (auto ref = _videos.rbegin(); ref != _videos.rend(); ++ref) {
            if (VideoElement* video = ref->get())
                return video->placement();
        }
        return std::nullopt;
    }

private:
    std::vector<ElementRef<VideoElement>> _videos;
};

}
