#include "engine/mpvLibrary.h"

#include "base/log.h"

#include <dlfcn.h>
#include <link.h>

#include <string_view>
#include <vector>

namespace torvela {
namespace {

/// The libraries that the player brings in and that allocate when they are loaded but free nothing when they
/// are unloaded. They stay for the program's life, so that each movie does not leave their allocations
/// behind. They are known by name alone, whatever version the system has.
constexpr std::string_view keptDependencies[] = {"libgnutls.so.", "libpixman-1.so."};

/// The files of the libraries in the process whose names begin with one of those.
std::vector<std::string> loadedDependencies()
{
    std::vector<std::string> found;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* list) {
            const std::string_view path = library->dlpi_name;
            const std::string_view name = path.substr(path.rfind('/') + 1);
            for (const std::string_view kept : keptDependencies)
                if (name.starts_with(kept))
                    static_cast<std::vector<std::string>*>(list)->emplace_back(path);
            return 0;
        },
        &found);
    return found;
}

/// Says so when one of them is no longer there: the leak at each unload would then be back unnoticed.
void keepDependencies()
{
    const std::vector<std::string> loaded = loadedDependencies();
    for (const std::string& path : loaded)
        if (void* library = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE))
            dlclose(library);
    if (loaded.size() != std::size(keptDependencies))
        logError(QString("the player brought in %1 of the %2 libraries that are kept after a movie; each "
                         "movie may now leave memory behind")
                     .arg(loaded.size())
                     .arg(std::size(keptDependencies)));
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
