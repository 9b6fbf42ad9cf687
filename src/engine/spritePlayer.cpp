/*
 * Settles which cells the animations of a screen keep of their picture sheets, then steps and
 * draws those animations. A record is checked alone and then together with the others, and the
 * cells that pass are merged into one list per sheet, where equal cells share a place. Each
 * animation object turns clock ticks into a frame number, decodes the frame into parts when that
 * number changes, and asks the shared set for the parts' pixmaps as it draws. Cutting waits for
 * such a request, and a sheet whose list has changed since is cut anew at the next one.
 */
#include "engine/spritePlayer.h"

#include "base/log.h"
#include "engine/stage.h"

#include <QPainter>

#include <set>

namespace torvela {

void PlayerSet::add(const AnimationRecord& record)
{
    if (std::ranges::find(m_records, &record) != m_records.end())
        return;
    // Kept even if the record is refused below, so that adding it again neither checks nor logs it
    // twice. Whether it is drawn depends on `m_placed` alone.
    m_records.push_back(&record);
    Placed placed{.record = &record};
    for (int picture = 0; picture < record.image.size(); ++picture) {
        const std::vector<QRect>& cells = record.anime.imageOptions[picture].frames;
        Sheet* sheet = cells.empty() ? nullptr : sheetOf(record.image[picture]);
        // A null goes in too: `sheets`, `shares` and later `cells` are all indexed by picture
        // number.
        placed.sheets.push_back(sheet);
        placed.shares.emplace_back();
        if (!sheet)
            continue;
        // One bad picture drops the whole animation. None of its cells has been placed in a sheet
        // yet, so there is nothing to undo.
        if (const std::optional<QString> fault = shareOf(*sheet, cells, placed.shares.back())) {
            refuse(record, picture, *fault);
            return;
        }
    }
    Placed& kept = m_placed[&record.anime] = std::move(placed);
    std::optional<std::pair<Placed*, int>> crowded;
    if (const std::optional<int> picture = place(kept))
        crowded.emplace(&kept, *picture);
    // Each animation keeps no more than its share, so the one that keeps the most is the likeliest to be
    // damaged, wherever it came.
    while (crowded) {
        // A picture's share is at most one whole sheet and one full count of cells, so it takes at
        // least three shares to crowd a sheet. Each pass erases one animation, which ends the
        // loop.
        const Sheet& sheet = *crowded->first->sheets[crowded->second];
        const Placed& heaviest = heaviestOn(sheet);
        const int picture = int(std::ranges::find(heaviest.sheets, &sheet) - heaviest.sheets.begin());
        const Share& share = heaviest.shares[picture];
        refuse(*heaviest.record, picture,
               QString("keeps the most of it of this screen's animations, %1 of its pixels and %2 of the %3 "
                       "cells that one may keep, and they together would keep more than %4 times that")
                   .arg(QString::number(double(share.pixels) / sheet.ownPixels(), 'f', 2))
                   .arg(share.cells)
                   .arg(mostCellsOfAnAnimation)
                   .arg(animationsOfASheet));
        // `heaviest` and `share` point into the erased entry, so the message has to come first.
        // Placing all again then frees the cells that only this animation named and keeps those
        // that others name too.
        m_placed.erase(&heaviest.record->anime);
        crowded = placeAll();
    }
}

PlayerSet::Sheet* PlayerSet::sheetOf(const QString& picture)
{
    // A picture that can't be read stays in the map with an empty size, so its size is asked for
    // once. Map entries don't move, which lets `Placed` hold plain pointers to the sheets.
    const auto [found, isNew] = m_sheets.try_emplace(picture);
    Sheet& sheet = found->second;
    if (isNew) {
        sheet.picture = picture;
        sheet.size = m_assets.size(picture, m_scale * m_density);
    }
    return sheet.size.isEmpty() ? nullptr : &sheet;
}

std::optional<QString> PlayerSet::shareOf(const Sheet& sheet, const std::vector<QRect>& cells, Share& share)
{
    const QSize size = sheet.size;
    if (sheet.ownPixels() > mostPixelsOfASheet)
        return QString("is a sheet of %1×%2 pixels, more than %3")
            .arg(size.width())
            .arg(size.height())
            .arg(mostPixelsOfASheet);
    const QRect whole({}, size);
    std::set<QRect, CellOrder> distinct;
    for (qsizetype number = 0; number < std::ssize(cells); ++number) {
        const QRect& cell = cells[number];
        if (!whole.contains(cell))
            return QString("has cell %1, which reaches past the sheet's %2×%3")
                .arg(number)
                .arg(size.width())
                .arg(size.height());
        // A repeated cell costs nothing more, since it is cut once. Overlapping cells that differ
        // do count in full: on a 100×100 sheet, two halves of 5000 pixels and a 10×10 cell make
        // 10100, which is over 10000 and refused.
        if (!distinct.insert(cell).second)
            continue;
        share.pixels += qint64(cell.width()) * cell.height();
        // Checked as each cell comes, so that a list of any length is refused at the cost of these few.
        if (std::ssize(distinct) > mostCellsOfAnAnimation)
            return QString("has more than %1 different cells among the %2 that it lists")
                .arg(mostCellsOfAnAnimation)
                .arg(cells.size());
        if (share.pixels > sheet.ownPixels())
            return QString("has cells that hold more than the sheet's %1×%2 pixels, by its cell %3 of %4")
                .arg(size.width())
                .arg(size.height())
                .arg(number)
                .arg(cells.size());
    }
    share.cells = int(distinct.size());
    return std::nullopt;
}

std::optional<int> PlayerSet::place(Placed& placed)
{
    // Starts afresh, since placeAll() calls this again for animations that were placed before.
    placed.cells.assign(placed.sheets.size(), {});
    for (int picture = 0; picture < std::ssize(placed.sheets); ++picture) {
        Sheet* sheet = placed.sheets[picture];
        if (!sheet)
            continue;
        const std::vector<QRect>& cells = placed.record->anime.imageOptions[picture].frames;
        std::vector<int>& places = placed.cells[picture];
        places.reserve(cells.size());
        for (const QRect& cell : cells) {
            // The number offered is the index that the cell gets if it is new. For a known cell
            // the map keeps the old number, and the animations share that place.
            const auto [found, isNew] = sheet->numbers.try_emplace(cell, int(sheet->cells.size()));
            places.push_back(found->second);
            if (!isNew)
                continue;
            sheet->cells.push_back(cell);
            sheet->pixels += qint64(cell.width()) * cell.height();
            // The pixmaps no longer match the list. A density of 0 differs from any real one, so
            // cell() cuts again.
            sheet->cutForDensity = 0;
        }
        // Stops midway and leaves later pictures without places, so the caller must drop an
        // animation and place all again before anything is drawn. 8192 cells still pass, 8193
        // don't.
        if (std::ssize(sheet->cells) > animationsOfASheet * mostCellsOfAnAnimation ||
            sheet->pixels > animationsOfASheet * sheet->ownPixels())
            return picture;
    }
    return std::nullopt;
}

std::optional<std::pair<PlayerSet::Placed*, int>> PlayerSet::placeAll()
{
    for (auto& [picture, sheet] : m_sheets) {
        sheet.cells.clear();
        sheet.numbers.clear();
        sheet.pixels = 0;
        sheet.cutForDensity = 0;
    }
    // Goes by the records, not by `m_placed`, whose order is that of addresses. Refused records
    // are not found there and are skipped.
    for (const AnimationRecord* record : m_records)
        if (const auto found = m_placed.find(&record->anime); found != m_placed.end())
            if (const std::optional<int> picture = place(found->second))
                return std::pair(&found->second, *picture);
    return std::nullopt;
}

PlayerSet::Placed& PlayerSet::heaviestOn(const Sheet& sheet)
{
    Placed* heaviest = nullptr;
    double most = -1;
    for (const AnimationRecord* record : m_records) {
        const auto found = m_placed.find(&record->anime);
        if (found == m_placed.end())
            continue;
        Placed& placed = found->second;
        for (int picture = 0; picture < std::ssize(placed.sheets); ++picture) {
            if (placed.sheets[picture] != &sheet)
                continue;
            const Share& share = placed.shares[picture];
            // The nearer of the two limits counts: 1024 cells (0.25) that hold half the sheet's
            // pixels weigh 0.5.
            const double weight = std::max(double(share.cells) / mostCellsOfAnAnimation,
                                           double(share.pixels) / sheet.ownPixels());
            if (weight > most) { // the first of equals, which came before the others
                most = weight;
                heaviest = &placed;
            }
        }
    }
    // Needs at least one drawn animation on the sheet. add() asks only about a crowded sheet,
    // which has some.
    return *heaviest;
}

void PlayerSet::refuse(const AnimationRecord& record, int picture, const QString& why)
{
    // Only logs; the caller keeps the animation out of `m_placed` or erases it. Path and reason go
    // in by one call, so a percent sign and digit in the path are not taken for a place to fill.
    logError(QString("the animation %1 is not drawn: picture %2 (%3) %4")
                 .arg(record.name)
                 .arg(picture)
                 .arg(record.image[picture], why));
}

QPixmap PlayerSet::cell(const Animation& anime, const PartEntry& entry, double density)
{
    const auto found = m_placed.find(&anime);
    if (found == m_placed.end())
        return {};
    const Placed& placed = found->second;
    const int picture = anime.imageOf(entry);
    Sheet* sheet = placed.sheets[picture];
    if (!sheet)
        return {};
    // The exchange stores the new density and compares the old one: the first call at density 2
    // finds 0 and cuts, the next finds 2 and doesn't.
    if (std::exchange(sheet->cutForDensity, density) != density)
        sheet->pixmaps = m_assets.cut(sheet->picture, sheet->cells, m_scale * density);
    // Two steps: the animation's own cell number gives the place in the merged list, which is also
    // the pixmap's index.
    return sheet->pixmaps[placed.cells[picture][entry.cell]];
}

AnimationObject::AnimationObject(Node& parent, QPointF origin, std::shared_ptr<PlayerSet> set)
    : Node(parent), m_set(std::move(set))
{
    setPos(origin);
    // The cells are cut for this same scale times the density, so the object has to be drawn at it
    // to look sharp.
    setScale(m_set->scale());
}

void AnimationObject::setAnimation(const Animation& anime)
{
    // Frame 3 of another animation is not the frame 3 that was decoded, so the number shown is
    // forgotten and layOut() decodes anew.
    if (std::exchange(m_anime, &anime) != &anime)
        m_shownNumber = -1;
    m_position = 0;
    m_completedLoops = 0;
    layOut();
}

void AnimationObject::play()
{
    m_playing = true;
    wake();
}

void AnimationObject::setFrame(int frame)
{
    // While paused, the tick that this wakes lays out the new frame and then ends the ticks.
    m_position = frame;
    wake();
}

void AnimationObject::draw(QPainter& painter)
{
    if (m_shownNumber < 0)
        return;
    // setWorldTransform() replaces the whole transform, so each part starts from the object's own,
    // and likewise from its opacity: 0.5 on a part of 0.5 gives 0.25.
    const QTransform placed = painter.worldTransform();
    const double opacity = painter.opacity();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing, false); // a cell's rim is transparent
    for (const PartEntry& entry : m_shown) {
        const QSize size = m_anime->cellOf(entry).size();
        const QPixmap cell = m_set->cell(*m_anime, entry, stage().density());
        painter.setWorldTransform(cellTransform(entry, size) * placed);
        painter.setOpacity(opacity * entry.opacity);
        // The target is in the sheet's units and the source in pixels of the cut pixmap, which may
        // be denser.
        painter.drawPixmap(QRectF({}, size), cell, cell.rect());
    }
}

void AnimationObject::wake()
{
    if (!m_ticks.isPending())
        m_ticks = stage().clock().everyTick(*this, [this] { tick(); });
}

void AnimationObject::tick()
{
    if (m_playing && frameCount() > 0 && (m_loop == 0 || m_completedLoops < m_loop))
        advanceFrame();
    // Comes after the step and before the ticks end, so that the last frame of a finished
    // animation is still shown.
    layOut();
    if (!m_playing)
        m_ticks.cancel();
}

void AnimationObject::advanceFrame()
{
    // At 60 frames and 30 ticks a second this adds 2. With 10 frames, position 25 becomes 27: two
    // passes are counted, and play goes on at 7 or, if the count is reached, stops at 9.
    m_position += m_anime->fps / Clock::ticksPerSecond;
    if (frame() < frameCount())
        return;
    m_completedLoops += frame() / frameCount();
    m_playing = m_loop == 0 || m_completedLoops < m_loop;
    m_position = m_playing ? frame() % frameCount() : frameCount() - 1;
}

void AnimationObject::layOut()
{
    const qsizetype next = frameCount() > 0 ? frame() % frameCount() : -1;
    if (next == m_shownNumber)
        return;
    // The scene has to hear of the change while boundingRect() still gives the old bounds, or the
    // old area may not be repainted.
    prepareGeometryChange();
    m_shownNumber = next;
    m_bounds = {};
    if (m_shownNumber < 0)
        return;
    m_anime->ssa.decode(m_shownNumber, m_shown);
    for (const PartEntry& entry : m_shown) {
        const QSize size = m_anime->cellOf(entry).size();
        m_bounds |= cellTransform(entry, size).mapRect(QRectF({}, size));
    }
}

} // namespace torvela
