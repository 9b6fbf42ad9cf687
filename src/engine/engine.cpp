/*
 * Builds the services of the platform layer and makes those changes that concern several of them
 * at once: going to the background, playing a movie and handling the back key. The frozen clock
 * doubles as the record of being in the background. A movie asked for in that state is stored as a
 * callback, which setInBackground runs on the return.
 */
#include "engine/engine.h"

#include <QDir>

namespace torvela {

// Members are initialised in the order of their declaration, not of this list. Documents must
// therefore stay declared before downloads, and clock and assets before audio and stage, which are
// built from them.
Engine::Engine(const EngineOptions& options, QString trusted, Host& theHost)
    : system(options.system), documents(options.documents),
      downloads(QDir::cleanPath(documents) + "/temporary"), caFile(std::move(trusted)), host(theHost),
      clock(options.virtualStart), assets(options.assets), audio(clock, assets, !options.virtualStart),
      stage(clock, assets, options.screen)
{
    // What a run left there is of no use to this one, which may have followed a kill.
    downloads.empty();
}

void Engine::setInBackground(bool inBackground)
{
    // A repeated report of the same state stops here, so the steps below run once per change.
    if (inBackground == clock.isFrozen())
        return;
    stage.cancelTouch();
    // Only the way into the background touches the movie; coming back does not resume it here.
    if (movie && inBackground)
        movie->setPaused(true);
    clock.setFrozen(inBackground);
    audio.setSuspended(inBackground);
    // Before the resume, so that on Android the app goes from the background straight into the player.
    if (!inBackground && m_movieInWaiting)
        std::exchange(m_movieInWaiting, {})();
    lifeCycle.setAbsent(LifeCycle::Absence::background, inBackground);
}

void Engine::playMovie(QObject& owner, const QUrl& address, MoviePlayer::Listener ended)
{
    playMovie(owner, address, nullptr, std::move(ended));
}

void Engine::playMovie(QObject& owner, std::shared_ptr<const QFile> file, MoviePlayer::Listener ended)
{
    playMovie(owner, {}, std::move(file), std::move(ended));
}

void Engine::playMovie(QObject& owner, const QUrl& address, std::shared_ptr<const QFile> file,
                       MoviePlayer::Listener ended)
{
    // The clock is already running again when the stored callback calls this method, so the second
    // pass goes on to open the player. One movie waits at most: a later request replaces the
    // stored one.
    if (clock.isFrozen()) {
        m_movieInWaiting = [this, alive = QPointer(&owner), address, file = std::move(file),
                            ended = std::move(ended)]() mutable {
            if (alive)
                playMovie(*alive, address, std::move(file), std::move(ended));
        };
        return;
    }
    // The player may outlive the owner, so the owner is checked when the movie ends and not when
    // it starts.
    const auto closed = [this, alive = QPointer(&owner), ended = std::move(ended)](Video::End how) {
        if (alive)
            ended(how);
        // Done even when the owner has gone, or the app would stay marked as absent after the
        // player has closed.
        lifeCycle.setAbsent(LifeCycle::Absence::moviePlayer, false);
    };
    const Video::Source video{address, caFile, !clock.isVirtual(), clock.isVirtual(), std::move(file)};
    movie = &stage.movieLayer().add<MoviePlayer>(video, closed);
    lifeCycle.setAbsent(LifeCycle::Absence::moviePlayer, system.isAndroid());
}

bool Engine::backKey()
{
    // One press undoes one thing: an alert first, then the movie, then the keyboard focus. Only
    // when none of these is there does the scene decide, and without a scene the key goes to the
    // system.
    if (dialogs.alert())
        dialogs.dismissAlert();
    else if (movie)
        movie->close();
    else if (stage.keyboardFocus())
        stage.setKeyboardFocus(nullptr);
    else
        return scenes.scene() && scenes.scene()->onKeyEvent();
    return true;
}

} // namespace torvela
