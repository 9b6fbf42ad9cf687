#include "bake/sound/soundJobs.h"

#include "bake/sound/synthesiser.h"

namespace torvela::bake {

Jobs soundJobs(const Sources& sources)
{
    Jobs jobs;
    for (const QString& source : sources.list("art/sound", "*.score")) {
        const QString text = sources.read(source);
        jobs.push_back({.source = source,
                        .outputs = {"sound/" + QFileInfo(source).completeBaseName() + ".mp3"},
                        .fingerprint = text.toUtf8(),
                        .code = "sound",
                        .work = [text](const QStringList& paths) {
                            sound::writeMp3(sound::synthesise(sound::Score::parse(text)), paths.first());
                        }});
    }
    return jobs;
}

} // namespace torvela::bake
