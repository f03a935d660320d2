#include <gmock/gmock.h>

#ifdef __SANITIZE_ADDRESS__
// Mesa keeps a few kilobytes in its globals, which look leaked once the driver is unloaded. Keeping libraries loaded
// needs no suppression that could hide a leak of ours.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
