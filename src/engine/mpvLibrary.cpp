#include "engine/mpvLibrary.h"

#include "base/log.h"
#include "engine/lateLibrary.h"

#include <optional>

namespace torvela {
namespace {

std::optional<MpvLibrary> resolveAll()
{
    LateLibrary library("mpv", MPV_CLIENT_API_VERSION >> 16);
    MpvLibrary mpv{};
    if (library.bind(mpv.create, "mpv_create") && library.bind(mpv.initialize, "mpv_initialize") &&
        library.bind(mpv.destroy, "mpv_terminate_destroy") &&
        library.bind(mpv.setOption, "mpv_set_option_string") &&
        library.bind(mpv.command, "mpv_command_async") && library.bind(mpv.getProperty, "mpv_get_property") &&
        library.bind(mpv.observe, "mpv_observe_property") &&
        library.bind(mpv.onWakeUp, "mpv_set_wakeup_callback") &&
        library.bind(mpv.nextEvent, "mpv_wait_event") &&
        library.bind(mpv.createRenderer, "mpv_render_context_create") &&
        library.bind(mpv.destroyRenderer, "mpv_render_context_free") &&
        library.bind(mpv.onRendererUpdate, "mpv_render_context_set_update_callback") &&
        library.bind(mpv.updateRenderer, "mpv_render_context_update") &&
        library.bind(mpv.render, "mpv_render_context_render"))
        return mpv;
    logError("movies can't be played: " + library.errorString());
    return std::nullopt;
}

} // namespace

const MpvLibrary* MpvLibrary::load()
{
    static const std::optional<MpvLibrary> mpv = resolveAll();
    return mpv ? &*mpv : nullptr;
}

} // namespace torvela
