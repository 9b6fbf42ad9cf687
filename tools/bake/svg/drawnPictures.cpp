/*
 * Expands each SVG source into its variants and resolves them all through one library, which
 * parses a shared file once.
 */
#include "bake/svg/drawnPictures.h"

#include "bake/svg/variants.h"

namespace torvela::bake {

std::vector<Picture> drawnPictures(const Sources& sources, Library& library)
{
    std::vector<Picture> pictures;
    for (const QString& source : sources.list("art/images", "*.svg")) {
        // For art/images/a/b.svg this is "a/"; directly in art/images it is empty.
        const QString folder = source.section('/', 2, -2, QString::SectionIncludeTrailingSep);
        for (const auto& [name, svg] : variantsOf(source, sources.read(source)))
            pictures.push_back({source, folder + name, library.resolve(source, svg)});
    }
    return pictures;
}

} // namespace torvela::bake
