#include "engine/mpvLibrary.h"

#include "base/log.h"

#include <dlfcn.h>

namespace torvela {
namespace {

/// The libraries that the player brings in and that allocate when they are loaded but free nothing when they
/// are unloaded. They stay for the program's life, so that each movie does not leave their allocations
/// behind.
constexpr const char* keptDependencies[] = {"libgnutls.so.30", "libpixman-1.so.0"};

void keepDependencies()
{
    for (const char* name : keptDependencies)
        if (void* library = dlopen(name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE))
            dlclose(library);
}

} // namespace

MpvLibrary::MpvLibrary() : m_library("mpv", MPV_CLIENT_API_VERSION >> 16) {}

MpvLibrary::~MpvLibrary()
{
    m_library.unload();
}

std::shared_ptr<const MpvLibrary> MpvLibrary::load()
{
    // One loader at a time: a second QLibrary of the same file, once destroyed, unloads it under the first.
    static std::weak_ptr<const MpvLibrary> shared;
    if (auto held = shared.lock())
        return held;
    std::shared_ptr<MpvLibrary> mpv(new MpvLibrary);
    LateLibrary& library = mpv->m_library;
    if (library.bind(mpv->create, "mpv_create") && library.bind(mpv->initialize, "mpv_initialize") &&
        library.bind(mpv->destroy, "mpv_terminate_destroy") &&
        library.bind(mpv->setOption, "mpv_set_option_string") &&
        library.bind(mpv->command, "mpv_command_async") &&
        library.bind(mpv->getProperty, "mpv_get_property") &&
        library.bind(mpv->observe, "mpv_observe_property") &&
        library.bind(mpv->onWakeUp, "mpv_set_wakeup_callback") &&
        library.bind(mpv->nextEvent, "mpv_wait_event") &&
        library.bind(mpv->createRenderer, "mpv_render_context_create") &&
        library.bind(mpv->destroyRenderer, "mpv_render_context_free") &&
        library.bind(mpv->onRendererUpdate, "mpv_render_context_set_update_callback") &&
        library.bind(mpv->updateRenderer, "mpv_render_context_update") &&
        library.bind(mpv->render, "mpv_render_context_render")) {
        keepDependencies();
        shared = mpv;
        return mpv;
    }
    logError("movies can't be played: " + library.errorString());
    return nullptr;
}

} // namespace torvela
