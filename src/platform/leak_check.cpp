// The graphics driver and the windowing libraries keep memory for good. The leak checker can only tell that from our
// own leaks if they are never unloaded.
#if __has_feature(address_sanitizer)

extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libgallium\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:libX11\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
