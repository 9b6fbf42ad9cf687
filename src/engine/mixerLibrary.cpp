/*
 * Looks up the mixer's functions by name, all or none, and shares the one resulting table with
 * every caller of load().
 */
#include "engine/mixerLibrary.h"

#include "base/log.h"
#include "engine/lateLibrary.h"

#include <optional>

namespace torvela {
namespace {

std::optional<MixerLibrary> resolveAll()
{
    // Destroying a QLibrary does not unload it, so the function pointers outlive this local.
    LateLibrary library("SDL2_mixer-2.0", 0);
    MixerLibrary mixer{};
    if (library.bind(mixer.setHint, "SDL_SetHintWithPriority") &&
        library.bind(mixer.start, "SDL_InitSubSystem") && library.bind(mixer.quit, "SDL_QuitSubSystem") &&
        library.bind(mixer.openDevice, "Mix_OpenAudioDevice") &&
        library.bind(mixer.closeDevice, "Mix_CloseAudio") &&
        library.bind(mixer.allocateChannels, "Mix_AllocateChannels") &&
        library.bind(mixer.loadChunk, "Mix_LoadWAV") && library.bind(mixer.freeChunk, "Mix_FreeChunk") &&
        library.bind(mixer.playChannel, "Mix_PlayChannel") &&
        library.bind(mixer.haltChannel, "Mix_HaltChannel") && library.bind(mixer.setVolume, "Mix_Volume") &&
        library.bind(mixer.loadMusic, "Mix_LoadMUS") && library.bind(mixer.freeMusic, "Mix_FreeMusic") &&
        library.bind(mixer.playMusic, "Mix_PlayMusic") &&
        library.bind(mixer.setMusicVolume, "Mix_VolumeMusic"))
        return mixer;
    // The chain stops at the first name that fails, so this error is about that one.
    logError("sounds can't be played: " + library.errorString());
    return std::nullopt;
}

} // namespace

const MixerLibrary* MixerLibrary::load()
{
    // Initialised once, even with several threads calling; a failure is kept too, so it is logged
    // once and not tried again.
    static const std::optional<MixerLibrary> mixer = resolveAll();
    return mixer ? &*mixer : nullptr;
}

} // namespace torvela
