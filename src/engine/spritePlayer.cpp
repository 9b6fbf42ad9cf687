#include "engine/spritePlayer.h"

#include "base/log.h"
#include "engine/stage.h"

#include <QPainter>

namespace torvela {

void PlayerSet::add(const AnimationRecord& record)
{
    if (std::ranges::find(m_records, &record) != m_records.end())
        return;
    m_records.push_back(&record);
    Placed placed;
    std::vector<std::pair<Sheet*, size_t>> before; // each sheet changed, with its count of cells until then
    for (int picture = 0; picture < record.image.size(); ++picture) {
        const std::vector<QRect>& cells = record.anime.imageOptions[picture].frames;
        Sheet* sheet = cells.empty() ? nullptr : sheetOf(record.image[picture]);
        placed.sheets.push_back(sheet);
        placed.cells.emplace_back();
        if (!sheet)
            continue;
        before.emplace_back(sheet, sheet->cells.size());
        if (const std::optional<QString> fault = place(*sheet, cells, placed.cells.back())) {
            logError(QString("the animation %1 is not drawn: picture %2 (%3) %4")
                         .arg(record.name)
                         .arg(picture)
                         .arg(sheet->picture, *fault));
            for (auto changed = before.rbegin(); changed != before.rend(); ++changed)
                forget(*changed->first, changed->second);
            return;
        }
    }
    m_placed[&record.anime] = std::move(placed);
}

PlayerSet::Sheet* PlayerSet::sheetOf(const QString& picture)
{
    const auto [found, isNew] = m_sheets.try_emplace(picture);
    Sheet& sheet = found->second;
    if (isNew) {
        sheet.picture = picture;
        sheet.size = m_assets.size(picture, m_scale * m_density);
    }
    return sheet.size.isEmpty() ? nullptr : &sheet;
}

std::optional<QString> PlayerSet::place(Sheet& sheet, const std::vector<QRect>& cells,
                                        std::vector<int>& places)
{
    const QRect whole({}, sheet.size);
    const qint64 mostPixels = cellPixelsPerSheetPixel * sheet.size.width() * sheet.size.height();
    places.reserve(cells.size());
    for (const QRect& cell : cells) {
        if (!whole.contains(cell))
            return QString("has cell %1, which reaches past the sheet's %2×%3")
                .arg(places.size())
                .arg(sheet.size.width())
                .arg(sheet.size.height());
        const auto [found, isNew] = sheet.numbers.try_emplace(cell, int(sheet.cells.size()));
        places.push_back(found->second);
        if (!isNew)
            continue;
        sheet.cells.push_back(cell);
        sheet.pixels += qint64(cell.width()) * cell.height();
        sheet.cutForDensity = 0;
        // Checked as each cell comes, so that a list of any length is refused at the cost of these few.
        if (std::ssize(sheet.cells) > mostCellsOfASheet)
            return QString("would make the sheet's cells more than %1").arg(mostCellsOfASheet);
        if (sheet.pixels > mostPixels)
            return QString("would make the sheet's cells hold more than %1 times its pixels")
                .arg(cellPixelsPerSheetPixel);
    }
    return std::nullopt;
}

void PlayerSet::forget(Sheet& sheet, size_t count)
{
    for (size_t index = count; index < sheet.cells.size(); ++index) {
        const QRect& cell = sheet.cells[index];
        sheet.numbers.erase(cell);
        sheet.pixels -= qint64(cell.width()) * cell.height();
    }
    sheet.cells.resize(count);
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
    if (std::exchange(sheet->cutForDensity, density) != density)
        sheet->pixmaps = m_assets.cut(sheet->picture, sheet->cells, m_scale * density);
    return sheet->pixmaps[placed.cells[picture][entry.cell]];
}

AnimationObject::AnimationObject(Node& parent, QPointF origin, std::shared_ptr<PlayerSet> set)
    : Node(parent), m_set(std::move(set))
{
    setPos(origin);
    setScale(m_set->scale());
}

void AnimationObject::setAnimation(const Animation& anime)
{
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
    m_position = frame;
    wake();
}

void AnimationObject::draw(QPainter& painter)
{
    if (m_shownNumber < 0)
        return;
    const QTransform placed = painter.worldTransform();
    const double opacity = painter.opacity();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing, false); // a cell's rim is transparent
    for (const PartEntry& entry : m_shown) {
        const QSize size = m_anime->cellOf(entry).size();
        const QPixmap cell = m_set->cell(*m_anime, entry, stage().density());
        painter.setWorldTransform(cellTransform(entry, size) * placed);
        painter.setOpacity(opacity * entry.opacity);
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
    layOut();
    if (!m_playing)
        m_ticks.cancel();
}

void AnimationObject::advanceFrame()
{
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
