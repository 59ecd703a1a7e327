// Graphics drivers hold on to some memory for good. Once they are unloaded nothing points to it,
// and the leak checker would take it for lost; so under that checker nothing is unloaded.
#if __has_feature(address_sanitizer)
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif
