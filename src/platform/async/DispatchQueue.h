#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// First-in, first-out work for the main thread. Tasks hold it weakly, so a continuation that
// becomes ready after its engine is gone is dropped instead of running on a dead engine.
class DispatchQueue final {
public:
    using Work = std::function<void()>;

    DispatchQueue() = default;
    DispatchQueue(const DispatchQueue&) = delete;
    DispatchQueue& operator=(const DispatchQueue&) = delete;

    // Queues `work`; once the queue is closed the work is destroyed unrun.
    void Post(Work work);
    // Posts to `queue` if it still exists; otherwise `work` is destroyed unrun.
    static void PostTo(const std::weak_ptr<DispatchQueue>& queue, Work work);

    // Runs queued work in order, including work queued meanwhile, until none is left.
    // Work that throws is reported to the error log and the rest still runs.
    void RunAll();
    // Destroys everything queued, unrun, and refuses new work from now on.
    void Close();

    bool closed() const { return closed_; }
    std::size_t size() const { return pending_.size(); }

private:
    std::vector<Work> pending_;
    bool closed_ = false;
};

}  // namespace platform
