// Counts what a client process draws, for the window benchmarks: loaded with LD_PRELOAD, it
// passes SDL's calls on and appends a line to $QUORVA_FRAME_STATS at most every 100 ms
// (presents count SDL_RenderPresent and SDL_UpdateWindowSurfaceRects):
//   seconds (realtime) presents geometry_calls copies loop_turns main_thread_cpu_seconds
// A loop turn is an empty SDL_PollEvent (the client's event pump ends each frame with one).
// When the file $QUORVA_CLICKS appears it is read ("x y" window pixels a line), each point is
// clicked with the left button and the file is removed.
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static unsigned long long presents, geometry, copies, turns;
static double lastWrite;
static FILE* out;

static double now(clockid_t clock) {
    struct timespec t;
    clock_gettime(clock, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

static void note(int force) {
    const double t = now(CLOCK_REALTIME);
    if (!force && t - lastWrite < 0.1) {
        return;
    }
    lastWrite = t;
    if (!out) {
        const char* path = getenv("QUORVA_FRAME_STATS");
        out = path ? fopen(path, "w") : NULL;
        if (!out) {
            return;
        }
    }
    fprintf(out, "%.6f %llu %llu %llu %llu %.6f\n", t, presents, geometry, copies, turns,
            now(CLOCK_THREAD_CPUTIME_ID));
    fflush(out);
}

typedef void (*PresentFn)(SDL_Renderer*);
typedef int (*GeometryFn)(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);
typedef int (*CopyFn)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*);
typedef int (*PollFn)(SDL_Event*);
typedef int (*UpdateRectsFn)(SDL_Window*, const SDL_Rect*, int);

// The library's own function of that name, found once.
#define NEXT(name, type)     \
    static type next_##name; \
    if (!next_##name)        \
    next_##name = (type)dlsym(RTLD_NEXT, #name)

void SDL_RenderPresent(SDL_Renderer* r) {
    NEXT(SDL_RenderPresent, PresentFn);
    next_SDL_RenderPresent(r);
    ++presents;
    note(0);
}

// A frame shown in part: only its changed regions sent to the window.
int SDL_UpdateWindowSurfaceRects(SDL_Window* w, const SDL_Rect* rects, int n) {
    NEXT(SDL_UpdateWindowSurfaceRects, UpdateRectsFn);
    const int done = next_SDL_UpdateWindowSurfaceRects(w, rects, n);
    ++presents;
    note(0);
    return done;
}

int SDL_RenderGeometry(SDL_Renderer* r, SDL_Texture* t, const SDL_Vertex* v, int nv, const int* i,
                       int ni) {
    NEXT(SDL_RenderGeometry, GeometryFn);
    ++geometry;
    return next_SDL_RenderGeometry(r, t, v, nv, i, ni);
}

int SDL_RenderCopy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* from, const SDL_Rect* to) {
    NEXT(SDL_RenderCopy, CopyFn);
    ++copies;
    return next_SDL_RenderCopy(r, t, from, to);
}

static void click(int x, int y) {
    SDL_Window* window = SDL_GetMouseFocus();
    if (!window) {
        window = SDL_GetWindowFromID(1);
    }
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = window ? SDL_GetWindowID(window) : 1;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
    for (int down = 1; down >= 0; --down) {
        SDL_zero(e);
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = window ? SDL_GetWindowID(window) : 1;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
}

static void clicks(void) {
    const char* path = getenv("QUORVA_CLICKS");
    FILE* in = path ? fopen(path, "r") : NULL;
    if (!in) {
        return;
    }
    int x = 0, y = 0;
    while (fscanf(in, "%d %d", &x, &y) == 2) {
        click(x, y);
    }
    fclose(in);
    unlink(path);
}

int SDL_PollEvent(SDL_Event* e) {
    NEXT(SDL_PollEvent, PollFn);
    const int got = next_SDL_PollEvent(e);
    if (!got) {
        ++turns;
        note(0);
        clicks();
    }
    return got;
}

__attribute__((destructor)) static void finish(void) {
    note(1);
}
