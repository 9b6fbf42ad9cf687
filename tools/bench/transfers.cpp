// A backup and a restore of eighteen finished grades, through the local server and on the real clock.

#include "rules/transfers.h"
#include "bench/household.h"
#include "bench/measure.h"
#include "control/scene.h"
#include "start/startScript.h"
#include "support/localServer.h"

#include <QEventLoop>

namespace torvela::bench {
namespace {

struct Timing {
    double archive = 0;      ///< while the archiver was at work
    double fromArchive = 0;  ///< from its start to the end of the transfer
    double longestStall = 0; ///< of the event loop, and so of the activity indicator
};

Timing timeTransfer(App& app, TransferEnd expected, const std::function<void(Transfers&)>& begin)
{
    std::optional<TransferEnd> end;
    Transfers transfers(app.db, app.serverUtil, app.engine.zip, app.engine.clock,
                        [&end](TransferEnd how) { end = how; });
    QTimer pulse;
    pulse.start(1);
    Timing timing;
    timing.longestStall = wallMs([&] { begin(transfers); });
    while (!end) {
        const bool archiving = app.engine.zip.busy();
        const double turn = wallMs([] { QEventLoop().processEvents(QEventLoop::WaitForMoreEvents); });
        timing.archive += archiving ? turn : 0;
        timing.fromArchive += timing.archive > 0 ? turn : 0;
        timing.longestStall = std::max(timing.longestStall, turn);
    }
    if (end != expected)
        throw std::runtime_error("a transfer failed");
    return timing;
}

void transfer(State& state)
{
    const LocalServer server;
    const QTemporaryDir documents;
    fillHousehold(documents.path());
    QFile::remove(documents.filePath(masterFileName)); // the app makes it anew, with the server's address
    RecordingHost host;
    const std::unique_ptr<App> app = startApp(server.config(), optionsFor(documents.path()), host);
    while (!app->control.scene() || app->control.scene()->name() == route::loadDB::name)
        QEventLoop().processEvents(QEventLoop::WaitForMoreEvents);

    Samples archives;
    Samples restores;
    const Samples stalls = sample(state, [&] {
        const Timing backUp = timeTransfer(*app, TransferEnd::backedUp, &Transfers::backUp);
        const QString code = app->db.cDB2.allUserBackUp.restoreCode.section('_', 1);
        const Timing restore =
            timeTransfer(*app, TransferEnd::restored, [&code](Transfers& each) { each.restore(code); });
        archives.push_back(backUp.archive);
        restores.push_back(restore.fromArchive);
        return std::max(backUp.longestStall, restore.longestStall);
    });
    report(state, "making the archive, wall ms", median(archives), 300);
    report(state, "applying a restore, with its pause, wall ms", median(restores), 300);
    report(state, "the indicator's longest stall, wall ms", median(stalls), 80); // one spoke's time
}
BENCHMARK(transfer)->Iterations(5);

} // namespace
} // namespace torvela::bench
