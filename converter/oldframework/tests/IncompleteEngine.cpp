// A build of the engine with only its first entry points: the binding must stop at the first
// name it cannot find.
extern "C" __attribute__((visibility("default"))) int code4accessMode() { return 0; }
extern "C" __attribute__((visibility("default"))) int code4autoOpen() { return 0; }
