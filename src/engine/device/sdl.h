/*
 * Opens SDL's shared library at run time and offers a chosen set of its functions as typed
 * pointers. Constructing the table opens the library first and then looks up each listed name in
 * it. The SDL header supplies types and constants only, so callers have to reach the functions
 * through Sdl().
 */
#pragma once

#include <SDL.h>

#include "base/ref.h"
#include "base/shared_library.h"

namespace Telvar::engine {

/// SDL's functions, without their prefix. Linking it, with the fifty libraries that it needs, would add
/// a third to the start of a game that has neither window nor sound.
class SdlFunctions {
    // Members are initialised in the order of their declaration, so this has to stay above the
    // pointers, whose initialisers search it.
    const SharedLibrary library_{"libSDL2-2.0.so.0"};

public:
// For GetError this declares a member `GetError` of the type of &SDL_GetError and looks up
// "SDL_GetError". The operand of decltype is not evaluated, so naming the function there does not
// make the program link to SDL.
#define TELVAR_SDL_FUNCTION(name) \
    decltype(&SDL_##name) const name = library_.Find<decltype(&SDL_##name)>("SDL_" #name)
    TELVAR_SDL_FUNCTION(BuildAudioCVT);
    TELVAR_SDL_FUNCTION(CloseAudioDevice);
    TELVAR_SDL_FUNCTION(ConvertAudio);
    TELVAR_SDL_FUNCTION(CreateWindow);
    TELVAR_SDL_FUNCTION(DequeueAudio);
    TELVAR_SDL_FUNCTION(DisableScreenSaver);
    TELVAR_SDL_FUNCTION(EnableScreenSaver);
    TELVAR_SDL_FUNCTION(FreeWAV);
    TELVAR_SDL_FUNCTION(GL_CreateContext);
    TELVAR_SDL_FUNCTION(GL_GetDrawableSize);
    TELVAR_SDL_FUNCTION(GL_SetAttribute);
    TELVAR_SDL_FUNCTION(GL_SetSwapInterval);
    TELVAR_SDL_FUNCTION(GL_SwapWindow);
    TELVAR_SDL_FUNCTION(GetCPUCount);
    TELVAR_SDL_FUNCTION(GetClipboardText);
    TELVAR_SDL_FUNCTION(GetCurrentVideoDriver);
    TELVAR_SDL_FUNCTION(GetError);
    TELVAR_SDL_FUNCTION(GetPowerInfo);
    TELVAR_SDL_FUNCTION(GetQueuedAudioSize);
    TELVAR_SDL_FUNCTION(GetSystemRAM);
    TELVAR_SDL_FUNCTION(GetWindowSize);
    TELVAR_SDL_FUNCTION(InitSubSystem);
    TELVAR_SDL_FUNCTION(LoadWAV_RW);
    TELVAR_SDL_FUNCTION(OpenAudioDevice);
    TELVAR_SDL_FUNCTION(PauseAudioDevice);
    TELVAR_SDL_FUNCTION(PollEvent);
    TELVAR_SDL_FUNCTION(QueueAudio);
    TELVAR_SDL_FUNCTION(RWFromConstMem);
    TELVAR_SDL_FUNCTION(SetClipboardText);
    TELVAR_SDL_FUNCTION(SetHint);
    TELVAR_SDL_FUNCTION(SetHintWithPriority);
    TELVAR_SDL_FUNCTION(SetWindowFullscreen);
    TELVAR_SDL_FUNCTION(SetWindowSize);
    TELVAR_SDL_FUNCTION(WasInit);
    TELVAR_SDL_FUNCTION(free);
    TELVAR_SDL_FUNCTION(getenv);
#undef TELVAR_SDL_FUNCTION
};

inline const SdlFunctions& Sdl() {
    return Immortal<SdlFunctions>();
}

}  // namespace Telvar::engine
