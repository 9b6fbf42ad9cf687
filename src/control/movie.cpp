#include "control/movie.h"

#include "control/movieInfo.h"
#include "control/popUp.h"

namespace torvela {
namespace {

constexpr qint64 maxMovieBytes = qint64(2) << 30;
constexpr auto downloadName = "temp.mp4";

void showFailure(Scene& scene)
{
    makePicturePopUp(scene, "pop_noInternet.png", CloseButton::with);
}

/// The records were written before the movie was asked for, so their end step still has its say.
void showFailureThen(Scene& scene, Action endStep)
{
    makePicturePopUp(scene, "pop_noInternet.png", CloseButton::without).addCloseButton(std::move(endStep));
}

/// One press of a movie button, from the request to the end. It destroys itself then, or with its scene.
class MovieRun : public QObject {
public:
    MovieRun(Scene& scene, Action endStep)
        : QObject(&scene), m_scene(scene), m_engine(scene.app.engine), m_endStep(std::move(endStep))
    {
    }

    ~MovieRun() override
    {
        if (m_downloaded)
            m_engine.downloads.remove(downloadName);
    }

    void request(const QString& identifier)
    {
        m_engine.http.request(
            *this, movieInfoRequest(m_scene.app.config.video, identifier, m_engine.system),
            [this](const HttpResponse& reply) { play(playbackAddress(reply, m_engine.system)); });
    }

private:
    void play(const std::optional<QUrl>& address)
    {
        if (!address)
            fail();
        else if (m_engine.system.isAndroid())
            download(*address);
        else
            m_engine.playMovie(*this, *address, [this](Video::End how) { end(how); });
    }

    void download(const QUrl& address)
    {
        std::unique_ptr<QFile> file = m_engine.downloads.create(downloadName);
        if (!file)
            return end(Video::End::failed);
        m_downloaded = true;
        m_scene.setBusy(true);
        m_engine.http.download(*this, {.url = address, .replyLimit = maxMovieBytes}, std::move(file),
                               [this](const HttpResponse& response) {
                                   m_scene.setBusy(false);
                                   if (response.succeeded())
                                       playDownloaded();
                                   else
                                       end(Video::End::failed);
                               });
    }

    /// The player suspends the app, so the run goes on only at the resume. It is given the file that was
    /// made, whatever may stand at its name by then.
    void playDownloaded()
    {
        std::shared_ptr<const QFile> file = m_engine.downloads.open(downloadName);
        if (!file)
            return end(Video::End::failed);
        m_engine.playMovie(*this, std::move(file), [this](Video::End how) {
            m_engine.lifeCycle.listen(*this, SystemEvent::resume, [this, how] { end(how); });
        });
    }

    /// The service gave no movie: the run ends without its end step.
    void fail()
    {
        const std::unique_ptr<MovieRun> self(this);
        showFailure(m_scene);
    }

    void end(Video::End how)
    {
        const std::unique_ptr<MovieRun> self(this);
        if (how == Video::End::failed)
            showFailureThen(m_scene, std::move(m_endStep));
        else
            m_endStep();
    }

    Scene& m_scene;
    Engine& m_engine;
    Action m_endStep;
    bool m_downloaded = false; ///< on Android
};

} // namespace

void playMovie(Scene& scene, const QString& identifier, const Action& recordStep, Action endStep)
{
    if (!scene.app.serverUtil.isNet())
        return showFailure(scene);
    recordStep();
    (new MovieRun(scene, std::move(endStep)))->request(identifier);
}

} // namespace torvela
