// A library that never finishes loading: its constructor waits for ever, as
// one stuck on a device or a lock would.
#include <unistd.h>

namespace {
__attribute__((constructor)) void neverLoads()
{
    for (;;)
        ::pause();
}
} // namespace
