#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Tests play audio and open windows on SDL's dummy drivers, whether run by ctest or by hand;
    // a test that needs another driver sets it itself.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
