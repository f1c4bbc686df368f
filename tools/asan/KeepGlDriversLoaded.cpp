// Linked into the test program and preloaded into the games it starts, in sanitizer builds only (never into the game
// itself): keeps Mesa's GL drivers loaded until the process ends. EGL unloads its driver when the last display
// closes, and LeakSanitizer then sees the driver's allocations with no library to name, so they could be neither told
// apart from the game's nor suppressed by name.

#include <dlfcn.h>
#include <link.h>

#include <cstring>

extern "C" int dlclose(void* handle) {
    static const auto real = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_NEXT, "dlclose"));
    link_map* map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map != nullptr && map->l_name != nullptr &&
        std::strstr(map->l_name, "/dri/") != nullptr)
        return 0;
    return real(handle);
}
