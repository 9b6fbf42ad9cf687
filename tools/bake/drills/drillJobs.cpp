/*
 * Makes a picture job for each question of the drills, or none when the sources have no drills
 * folder. A question becomes SVG in svgOf(), the library resolves that, and pictureJob() gets the
 * result under a name built from grade, subject, stage and number.
 */
#include "bake/drills/drillJobs.h"

#include "bake/drills/page.h"
#include "bake/picture/picture.h"

namespace torvela::bake {
namespace {

QString svgOf(const QString& source, const content::DrillQuestion& question)
{
    try {
        return drills::questionSvg(question);
    } catch (const std::exception& error) {
        // Whatever the drawing code throws leaves here with the question's file and line.
        throw Error(source, error.what());
    }
}

} // namespace

Jobs drillJobs(const Sources& sources, Library& library)
{
    Jobs jobs;
    if (!sources.has("content/drills"))
        return jobs;
    for (const content::Drill& drill : content::readDrills(sources.path("content/drills"))) {
        int number = 0;
        for (const content::DrillQuestion& question : drill.questions) {
            const QString source =
                QString("content/drills/%1.txt:%2").arg(drill.grade).arg(question.row.line);
            const QString name = QString("drill/%1/%1_%2_%3_%4")
                                     .arg(drill.grade)
                                     .arg(drill.kyokaId)
                                     .arg(drill.stage)
                                     .arg(++number);
            // The number restarts at 1 for each drill, so moving a question within its drill
            // renames its picture.
            jobs.push_back(pictureJob(source, name, library.resolve(source, svgOf(source, question))));
        }
    }
    return jobs;
}

} // namespace torvela::bake
