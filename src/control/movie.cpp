#include "control/movie.h"

#include "control/movieInfo.h"
#include "control/popUp.h"

#include <QDir>
#include <QFileInfo>

namespace torvela {
namespace {

constexpr qint64 maxMovieBytes = qint64(2) << 30;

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
        if (!m_file.isEmpty())
            QFile::remove(m_file);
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
        // As private as the documents beside it.
        QDir().mkdir(m_engine.temporary, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!QFileInfo(m_engine.temporary).isDir())
            return end(Video::End::failed);
        m_scene.setBusy(true);
        m_file = m_engine.temporary + "/temp.mp4";
        m_engine.http.download(*this, {.url = address, .replyLimit = maxMovieBytes}, m_file,
                               [this](const HttpResponse& response) {
                                   m_scene.setBusy(false);
                                   if (response.succeeded())
                                       playDownloaded();
                                   else
                                       end(Video::End::failed);
                               });
    }

    /// The player suspends the app, so the run goes on only at the resume.
    void playDownloaded()
    {
        m_engine.playMovie(*this, QUrl::fromLocalFile(m_file), [this](Video::End how) {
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
    QString m_file; ///< the download, on Android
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
