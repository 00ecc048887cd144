// SDL's show, hide, restore and destroy of a window on X11, without SDL's
// waits. SDL waits with no time limit for the server's notice that the
// window it maps was mapped, or the one it unmaps was unmapped: a window
// manager that never maps the window (one that hangs), or a window that
// someone else destroyed after SDL had read its last notice, would stop the
// process there for ever, deaf to signals. Each call here first asks the
// server how the window stands; a map is asked for and awaited here within
// a limit, and where the notice SDL would wait for may never come, one is
// put in the queue for it, so SDL's wait ends at once; the server's own
// notice, when it comes, is handled as any other.
#pragma once

struct SDL_Window;

namespace host {

// False when the window is gone: SDL was not asked to do anything with it.
bool ShowWithoutWaiting(SDL_Window* window);
bool HideWithoutWaiting(SDL_Window* window);
bool RestoreWithoutWaiting(SDL_Window* window);
// SDL hides a window it destroys.
void DestroyWithoutWaiting(SDL_Window* window);
// The window was destroyed (by someone else: ours go through the calls above).
bool IsGone(SDL_Window* window);

}  // namespace host
