#include "engine/mpvLibrary.h"

#include "base/log.h"

#include <QLibrary>

#include <optional>

namespace torvela {
namespace {

std::optional<MpvLibrary> resolveAll()
{
    QLibrary library("mpv", MPV_CLIENT_API_VERSION >> 16);
    const auto resolve = [&library]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(library.resolve(name));
        return function != nullptr;
    };
    MpvLibrary mpv{};
    if (resolve(mpv.create, "mpv_create") && resolve(mpv.initialize, "mpv_initialize") &&
        resolve(mpv.destroy, "mpv_terminate_destroy") && resolve(mpv.setOption, "mpv_set_option_string") &&
        resolve(mpv.command, "mpv_command_async") && resolve(mpv.getProperty, "mpv_get_property") &&
        resolve(mpv.observe, "mpv_observe_property") && resolve(mpv.onWakeUp, "mpv_set_wakeup_callback") &&
        resolve(mpv.nextEvent, "mpv_wait_event") &&
        resolve(mpv.createRenderer, "mpv_render_context_create") &&
        resolve(mpv.destroyRenderer, "mpv_render_context_free") &&
        resolve(mpv.onRendererUpdate, "mpv_render_context_set_update_callback") &&
        resolve(mpv.updateRenderer, "mpv_render_context_update") &&
        resolve(mpv.render, "mpv_render_context_render"))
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
