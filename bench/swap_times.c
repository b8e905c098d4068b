// Notes when every frame is handed to the display, for frame times in a real window. Preloaded into the game
// (LD_PRELOAD), it writes one line a frame to the file that NEBRIX_SWAP_LOG names: the wall-clock seconds at which the
// swap was asked for, and the milliseconds that it took.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct SDL_Window SDL_Window;

static double Seconds(void) {
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

void SDL_GL_SwapWindow(SDL_Window* window) {
    static void (*swap)(SDL_Window*);
    static FILE* log;
    if (!swap) {
        swap = (void (*)(SDL_Window*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
        const char* path = getenv("NEBRIX_SWAP_LOG");
        log = path ? fopen(path, "w") : NULL;
    }
    const double start = Seconds();
    swap(window);
    if (log) fprintf(log, "%.6f %.3f\n", start, (Seconds() - start) * 1000);
}
