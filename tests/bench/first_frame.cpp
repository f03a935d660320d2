// Preloaded into a program, this ends it as soon as its first frame is finished.

#include <cstdlib>

#include <GLES2/gl2.h>
#include <SDL.h>

extern "C" void SDL_GL_SwapWindow(SDL_Window*) {
    glFinish();
    std::_Exit(0);
}
