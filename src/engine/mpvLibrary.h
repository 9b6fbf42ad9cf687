// The functions of libmpv that Video uses. The library is large, so it is loaded for each movie and unloaded
// after.
#pragma once

#include "engine/lateLibrary.h"

#include <mpv/client.h>
#include <mpv/render.h>

#include <memory>

namespace torvela {

struct MpvLibrary {
    decltype(&mpv_create) create;
    decltype(&mpv_initialize) initialize;
    decltype(&mpv_terminate_destroy) destroy;
    decltype(&mpv_set_option_string) setOption;
    decltype(&mpv_command_async) command;
    decltype(&mpv_get_property) getProperty;
    decltype(&mpv_observe_property) observe;
    decltype(&mpv_set_wakeup_callback) onWakeUp;
    decltype(&mpv_wait_event) nextEvent;
    decltype(&mpv_render_context_create) createRenderer;
    decltype(&mpv_render_context_free) destroyRenderer;
    decltype(&mpv_render_context_set_update_callback) onRendererUpdate;
    decltype(&mpv_render_context_update) updateRenderer;
    decltype(&mpv_render_context_render) render;

    /// Null when the library is not installed. Those playing at once share one; the last to let go unloads
    /// the library, with all that it brought in.
    static std::shared_ptr<const MpvLibrary> load();
    ~MpvLibrary();

    MpvLibrary(const MpvLibrary&) = delete;
    MpvLibrary& operator=(const MpvLibrary&) = delete;

private:
    MpvLibrary();

    LateLibrary m_library;
};

} // namespace torvela
