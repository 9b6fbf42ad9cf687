// The platform layer as one object. It knows nothing of the app that runs on it.
#pragma once

#include "base/platform.h"
#include "engine/audio.h"
#include "engine/chance.h"
#include "engine/dialogs.h"
#include "engine/downloadFolder.h"
#include "engine/host.h"
#include "engine/http.h"
#include "engine/lifeCycle.h"
#include "engine/notifications.h"
#include "engine/sceneManager.h"
#include "engine/widgets/moviePlayer.h"
#include "engine/zip.h"

namespace torvela {

struct EngineOptions {
    SystemInfo system;
    ScreenMetrics screen;
    QString assets;    ///< the folder of the baked assets
    QString documents; ///< the folder of the app's own files
    /// With this the engine runs on a virtual clock, and silently.
    std::optional<QDateTime> virtualStart;
};

struct Engine {
    /// `trusted`, unless empty, is a file of certificates to trust beside the system's.
    Engine(const EngineOptions& options, QString trusted, Host& theHost);

    /// In the background the app is suspended: its timers stand still and it makes no sound.
    void setInBackground(bool inBackground);
    /// The release of the back key; false when it is left to the system.
    bool backKey();
    /// Whether a real request, an archive job or the opening of a movie is under way.
    bool isWorking() const { return http.busy() || zip.busy() || (movie && movie->video().opening()); }

    /// Opens the movie player on an address. On Android that suspends the app until it closes. On a virtual
    /// clock the movie keeps to that clock, as a sound does. In the background the player waits, unopened,
    /// for the app to come back to the front.
    void playMovie(QObject& owner, const QUrl& address, MoviePlayer::Listener ended);
    /// The same on a local file open for reading, which is played through its descriptor.
    void playMovie(QObject& owner, std::shared_ptr<const QFile> file, MoviePlayer::Listener ended);

    const SystemInfo system;
    const QString documents;
    /// Inside the documents: emptied at each start, made when first needed.
    const DownloadFolder downloads;
    const QString caFile;
    Host& host;
    Clock clock;
    Chance chance{clock};
    Assets assets;
    Audio audio;
    LifeCycle lifeCycle;
    Notifications notifications{clock, documents};
    Http http{caFile};
    Zip zip;
    Stage stage;
    SceneManager scenes{stage};
    Dialogs dialogs{stage};
    QPointer<MoviePlayer> movie; ///< while one is up

private:
    void playMovie(QObject& owner, const QUrl& address, std::shared_ptr<const QFile> file,
                   MoviePlayer::Listener ended);

    std::function<void()> m_movieInWaiting;
};

} // namespace torvela
