#pragma once

namespace platform::bt {

// Whether a tree inspector is watching; tasks skip building debug texts when it is not.
class TreeViewer final {
public:
    static bool IsShowing() { return showing_; }
    static void SetShowing(bool showing) { showing_ = showing; }

private:
    static bool showing_;
};

}  // namespace platform::bt
