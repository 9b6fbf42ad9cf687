/*
 * Makes one job for each score, which parses the text, synthesises the samples and encodes them.
 * The text is read while the jobs are gathered, but parsed when a job runs, so a mistake in a
 * score shows up only then. The text is also the fingerprint.
 */
#include "bake/sound/soundJobs.h"

#include "bake/sound/synthesiser.h"

namespace torvela::bake {
namespace {

// The desktop's notification server plays the reminder's sound itself, and such servers commonly read WAV
// or Ogg, not MP3.
constexpr auto reminderSound = "13";

} // namespace

Jobs soundJobs(const Sources& sources)
{
    Jobs jobs;
    for (const QString& source : sources.list("art/sound", "*.score")) {
        const QString text = sources.read(source);
        const QString name = QFileInfo(source).completeBaseName();
        QStringList outputs{"sound/" + name + ".mp3"};
        if (name == reminderSound)
            outputs.append("sound/" + name + ".wav");
        jobs.push_back({.source = source,
                        .outputs = outputs,
                        .fingerprint = text.toUtf8(),
                        .code = "sound",
                        .work = [text](const QStringList& paths) {
                            // Synthesised once, so that the MP3 and the WAV hold the same sound.
                            // The paths come in the order of `outputs`, with the WAV second.
                            const std::vector<float> samples = sound::synthesise(sound::Score::parse(text));
                            sound::writeMp3(samples, paths.first());
                            if (paths.size() > 1)
                                sound::writeWav(samples, paths[1]);
                        }});
    }
    return jobs;
}

} // namespace torvela::bake
