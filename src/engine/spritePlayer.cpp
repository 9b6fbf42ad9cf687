#include "engine/spritePlayer.h"

#include "engine/stage.h"

#include <QPainter>

namespace torvela {

void PlayerSet::add(const AnimationRecord& record)
{
    if (std::ranges::find(m_records, &record) != m_records.end())
        return;
    m_records.push_back(&record);
    m_pictures[&record.anime] = record.image;
    for (int picture = 0; picture < record.image.size(); ++picture) {
        const std::vector<QRect>& cells = record.anime.imageOptions[picture].frames;
        if (cells.empty() || !m_assets.require(record.image[picture]))
            continue;
        Sheet& sheet = m_sheets[record.image[picture]];
        for (const QRect& cell : cells)
            if (std::ranges::find(sheet.cells, cell) == sheet.cells.end())
                sheet.cells.push_back(cell);
        sheet.cutForDensity = 0;
    }
}

QPixmap PlayerSet::cell(const Animation& anime, const PartEntry& entry, double density)
{
    const auto found = m_sheets.find(m_pictures[&anime].value(anime.imageOf(entry)));
    if (found == m_sheets.end())
        return {};
    auto& [picture, sheet] = *found;
    if (std::exchange(sheet.cutForDensity, density) != density)
        sheet.pixmaps = m_assets.cut(picture, sheet.cells, m_scale * density);
    return sheet.pixmaps[std::ranges::find(sheet.cells, anime.cellOf(entry)) - sheet.cells.begin()];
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
