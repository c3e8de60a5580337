#pragma once

namespace platform {

// Loads data files by resource path from the assets folder.
class Resources final {
public:
    Resources();
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;
};

}  // namespace platform
