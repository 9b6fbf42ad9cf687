// The functions of SDL2_mixer that Audio uses. It brings some fifty libraries with it, so it is loaded at the
// first sound and not before the first frame.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

namespace torvela {

struct MixerLibrary {
    decltype(&SDL_SetHintWithPriority) setHint;
    decltype(&SDL_InitSubSystem) start;
    decltype(&SDL_QuitSubSystem) quit;
    decltype(&Mix_OpenAudioDevice) openDevice;
    decltype(&Mix_CloseAudio) closeDevice;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_LoadWAV) loadChunk;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_Volume) setVolume;
    decltype(&Mix_LoadMUS) loadMusic;
    decltype(&Mix_FreeMusic) freeMusic;
    decltype(&Mix_PlayMusic) playMusic;
    decltype(&Mix_VolumeMusic) setMusicVolume;

    /// Null when the library is not installed.
    static const MixerLibrary* load();
};

} // namespace torvela
