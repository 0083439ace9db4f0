// Built into every executable of a sanitizer build (-DTARVELL_SANITIZE=ON).
//
// A few system libraries keep memory until the process ends and never free it:
// the D-Bus client, fontconfig and the speech-dispatcher client. Their leaks
// are suppressed here, so the program and the tests end cleanly without any
// environment of their own. Those libraries are built without frame pointers,
// so a leak's stack reaches them only with the slow unwinder.

extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n"
           "leak:libspeechd.so\n";
}

// The speech-dispatcher client reads the voice list (thousands of lines) with
// one strstr per line over the rest of the reply; the checking strstr measures
// that rest every time, which turns a start of seconds into minutes.
extern "C" const char *__asan_default_options()
{
    return "fast_unwind_on_malloc=0:intercept_strstr=0";
}

extern "C" const char *__ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

extern "C" const char *__lsan_default_options()
{
    return "print_suppressions=0";
}
