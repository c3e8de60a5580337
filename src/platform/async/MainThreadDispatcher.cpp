#include "platform/async/MainThreadDispatcher.h"

namespace platform {

MainThreadDispatcher::MainThreadDispatcher() = default;
MainThreadDispatcher::~MainThreadDispatcher() = default;

void MainThreadDispatcher::Update(float) {}

}  // namespace platform
