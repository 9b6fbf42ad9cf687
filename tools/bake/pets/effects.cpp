/*
 * Reads effects from text tables and makes one job for each, which encodes it as an animation.
 * readEffect gives each row of the last section one part and evaluates the row's tracks for each
 * frame, and apply writes each value into that frame's entry for the part. A bad table is refused
 * when the job runs, since it is the job that calls readEffect.
 */
#include "bake/pets/effects.h"

#include "bake/pets/track.h"

#include <cmath>

namespace torvela::bake {
namespace {

void apply(const content::Row& row, const Track& track, int frame, PartEntry& entry)
{
    // Kept to hundredths: 0.126 becomes 0.13.
    const float value = std::round(track.number(frame) * 100) / 100;
    switch (track.channel()) {
    case Channel::x: entry.x = value; break;
    case Channel::y: entry.y = value; break;
    case Channel::turn: entry.rotation = value; break;
    case Channel::size: entry.scaleX = entry.scaleY = value; break;
    case Channel::alpha: entry.opacity = value; break;
    default: row.refuse("an effect has only x, y, turn, size and alpha");
    }
}

} // namespace

AnimationRecord readEffect(const QString& source, const QString& text)
{
    const content::Table table = content::parseTable(text, source);
    const content::Row& picture = table.section("picture").expectRows(1).front();
    const auto pixels = [&picture](int cell) { return picture.number(cell, 0, 4096); };
    const content::Section& parts = table.sections.back();
    const int length = parts.heading.number(1, 1, 1000);

    AnimationRecord record{.name = QFileInfo(source).baseName(), .image = {picture.text(0)}};
    Animation& anime = record.anime;
    anime.imageOptions = {{{QRect(pixels(1), pixels(2), pixels(3), pixels(4))}}};
    // The root takes index 0, so the first row's part is 1. That index is the size of `parts`
    // before the row is added, which is why push_back follows the frame loop.
    anime.parts = {{"root"}};
    std::vector<AnimationFrame> frames(length);
    for (const content::Row& row : parts.rows) {
        std::vector<Track> tracks;
        for (const QString& cell : row.cells.mid(1))
            tracks.emplace_back(row, cell, length, length);
        for (int frame = 0; frame < length; ++frame) {
            PartEntry entry{.part = std::uint8_t(anime.parts.size()),
                            .pivotX = float(pixels(5)),
                            .pivotY = float(pixels(6))};
            for (const Track& track : tracks)
                apply(row, track, frame, entry);
            // A part with no opacity is left out of the frame, though its place in `parts` stays.
            if (entry.opacity > 0)
                frames[frame].push_back(entry);
        }
        anime.parts.push_back({row.text(0)});
    }
    anime.ssa = AnimationFrames(frames);
    if (const auto fault = formatFault(record))
        table.refuse(*fault);
    return record;
}

Jobs effectJobs(const Sources& sources)
{
    Jobs jobs;
    for (const QString& source : sources.list("art/effects", "*.txt")) {
        // Read once and held by the job, so the text in the fingerprint is the very one that is
        // parsed later, even if the file changes in between.
        const QString text = sources.read(source);
        jobs.push_back({source,
                        {"datas/" + QFileInfo(source).baseName() + ".anim"},
                        text.toUtf8(),
                        "",
                        [=](const QStringList& paths) {
                            writeFile(paths.first(), encodeAnimation(readEffect(source, text)));
                        }});
    }
    return jobs;
}

} // namespace torvela::bake
