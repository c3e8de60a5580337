#include "platform/async/DispatchQueue.h"

#include <exception>
#include <utility>

#include "platform/log/Log.h"

namespace platform {

void DispatchQueue::Post(Work work) {
    if (!work) return;
    if (closed_) return;  // `work` dies here, with whatever it captured
    pending_.push_back(std::move(work));
}

void DispatchQueue::PostTo(const std::weak_ptr<DispatchQueue>& queue, Work work) {
    if (auto live = queue.lock()) live->Post(std::move(work));
}

void DispatchQueue::RunAll() {
    while (!pending_.empty()) {
        std::vector<Work> batch = std::move(pending_);
        pending_.clear();
        for (auto& work : batch) {
            try {
                work();
            } catch (const std::exception& e) {
                Log::Error().error("Main-thread work failed: {}", e.what());
            } catch (...) {
                Log::Error().error("Main-thread work failed with a non-standard exception");
            }
        }
    }
}

void DispatchQueue::Close() {
    closed_ = true;
    // Destroying the work can abandon tasks whose continuations come back to Post, which
    // drops them now; so the list is moved out before anything is destroyed.
    std::vector<Work> dropped = std::move(pending_);
    pending_.clear();
}

}  // namespace platform
