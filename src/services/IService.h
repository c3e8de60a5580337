#pragma once

#include "platform/async/Task.h"

namespace game {

// What every application-wide service offers: one asynchronous preparation at start-up.
class IService {
public:
    virtual ~IService() = default;

    // Prepares the service; true when it is ready. Start-up waits for it but registers the
    // service whatever the result.
    virtual platform::Task<bool> Initialize() = 0;
};

}  // namespace game
