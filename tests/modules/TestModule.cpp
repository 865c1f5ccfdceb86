// A shared library with one exported C function, loaded by the library
// connection tests.
extern "C" __attribute__((visibility("default"))) int morvTestModuleAnswer(int value) {
    return value * 2 + 1;
}
