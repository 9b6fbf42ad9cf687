/*
 * Makes one job per variant of each SVG source, with its shared drawings already copied into the
 * markup.
 */
#include "bake/svg/imageJobs.h"

#include "bake/picture/picture.h"
#include "bake/svg/variants.h"

namespace torvela::bake {

Jobs imageJobs(const Sources& sources, Library& library)
{
    Jobs jobs;
    for (const QString& source : sources.list("art/images", "*.svg")) {
        // Keeps the subfolders: art/images/a/b.svg gives "a/", art/images/b.svg gives nothing.
        const QString folder = source.section('/', 2, -2, QString::SectionIncludeTrailingSep);
        for (const auto& [name, svg] : variantsOf(source, sources.read(source)))
            jobs.push_back(pictureJob(source, folder + name, library.resolve(source, svg)));
    }
    return jobs;
}

} // namespace torvela::bake
