// Keeps what the system's libraries never free from counting against us, in the tests and in the checked game.

#ifdef __SANITIZE_ADDRESS__
// Mesa keeps a few kilobytes in its globals, which look leaked once the driver is unloaded. Keeping libraries loaded
// needs no suppression that could hide a leak of ours.
extern "C" int dlclose(void*) {
    return 0;
}

// A kilobyte, when SDL opens an X11 display on a machine without a desktop bus.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

// GCC 12's runtime guesses the size of a loaded driver's thread-local block from its address. Now and then it guesses
// wrong, and the leak check at exit crashes.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
