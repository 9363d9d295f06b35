#pragma once

// A picker lent to the app by whoever owns the real one, which outlives the loan. Each loan keeps
// its own subscriptions: once the loan goes (the app that held it), the owner's picker reaches none
// of its handlers again, though it knows of no unsubscribing.

#include "platform/CameraRoll.h"
#include "platform/Subscribers.h"

#include <memory>

namespace platform {

class LentCameraRoll final : public CameraRoll {
public:
    explicit LentCameraRoll(CameraRoll& owner)
        : _owner(owner)
        , _subscribers(std::make_shared<Notices>())
    {
        std::weak_ptr<Notices> notices = _subscribers;
        _owner.subscribeSelected(_subscribers.get(), [notices](const PickedFile& file) {
            if (auto live = notices.lock())
                live->selected.notify(file);
        });
        _owner.subscribeError(_subscribers.get(), [notices] {
            if (auto live = notices.lock())
                live->error.notify();
        });
    }

    void subscribeSelected(const void* owner, std::function<void(const PickedFile&)> handler) override
    {
        _subscribers->selected.add(owner, std::move(handler));
    }
    void subscribeError(const void* owner, std::function<void()> handler) override { _subscribers->error.add(owner, std::move(handler)); }
    void browseForImage() override { _owner.browseForImage(); }

private:
    struct Notices {
        Subscribers<const PickedFile&> selected;
        Subscribers<> error;
    };

    CameraRoll& _owner;
    std::shared_ptr<Notices> _subscribers;
};

}
