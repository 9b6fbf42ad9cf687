// Plays sprite-part animations, 30 ticks a second.
#pragma once

#include "engine/animation.h"
#include "engine/assets.h"
#include "engine/node.h"

#include <map>
#include <optional>
#include <tuple>

namespace torvela {

/// The sheets of the animations that one screen shows, cut into cells at the size they are drawn at.
class PlayerSet {
public:
    /// What one sheet's cells may keep, however many animations cut them: twice the sheet's own pixels, and
    /// this many cells, each of which costs a few hundred bytes however small it is.
    static constexpr int mostCellsOfASheet = 4096;
    static constexpr qint64 cellPixelsPerSheetPixel = 2;

    /// `scale` is the one that the screen gives its animation objects, and `density` the stage's: the sheets'
    /// sizes are read from the variants of that density.
    PlayerSet(Assets& assets, double scale, double density = 1)
        : m_assets(assets), m_scale(scale), m_density(density)
    {
    }

    double scale() const { return m_scale; }

    /// The record must outlive the set. A record added again changes nothing. A record with a cell past its
    /// sheet, or with cells that would keep more than the sheet allows, is logged and draws nothing.
    void add(const AnimationRecord& record);
    /// In the order in which they were added.
    const std::vector<const AnimationRecord*>& records() const { return m_records; }

    /// Null for a picture that can't be read. All of a sheet's cells are cut when the first is asked for.
    QPixmap cell(const Animation& anime, const PartEntry& entry, double density);

private:
    struct CellOrder {
        bool operator()(const QRect& a, const QRect& b) const
        {
            return std::tuple(a.x(), a.y(), a.width(), a.height()) <
                   std::tuple(b.x(), b.y(), b.width(), b.height());
        }
    };
    struct Sheet {
        QString picture;
        QSize size;               ///< In the least dense picture's pixels, in which the cells are given.
        std::vector<QRect> cells; ///< Each once, whichever animations name it.
        std::map<QRect, int, CellOrder> numbers; ///< Where each cell lies in `cells`.
        qint64 pixels = 0;                       ///< Of all the cells.
        std::vector<QPixmap> pixmaps;            ///< One for each cell.
        double cutForDensity = 0;
    };
    /// Where an animation's cells lie in the sheets: for each picture, its sheet (null when it draws
    /// nothing), and for each of its cell numbers, the cell's place in that sheet.
    struct Placed {
        std::vector<Sheet*> sheets;
        std::vector<std::vector<int>> cells;
    };

    /// Null when the picture can't be read.
    Sheet* sheetOf(const QString& picture);
    /// Adds the cells that the sheet lacks, and gives each cell's place in it; or says why the sheet can't
    /// keep them.
    static std::optional<QString> place(Sheet& sheet, const std::vector<QRect>& cells,
                                        std::vector<int>& places);
    /// Drops the cells added since the sheet held `count`.
    static void forget(Sheet& sheet, size_t count);

    Assets& m_assets;
    double m_scale;
    double m_density;
    std::vector<const AnimationRecord*> m_records;
    std::map<const Animation*, Placed> m_placed;
    std::map<QString, Sheet> m_sheets;
};

class AnimationObject : public Node {
public:
    AnimationObject(Node& parent, QPointF origin, std::shared_ptr<PlayerSet> set);

    /// Shows frame 0 at once. The only way to set the count of completed loops back.
    void setAnimation(const Animation& anime);
    const Animation* animation() const { return m_anime; }

    void play();
    void pause() { m_playing = false; }
    bool isPlaying() const { return m_playing; }

    /// 0 plays for ever; otherwise the object stops at the end of the pass that reaches the count.
    void setLoop(double count) { m_loop = count; }

    int frame() const { return int(m_position); }
    /// Shown from the next tick.
    void setFrame(int frame);
    int frameCount() const { return m_anime ? int(m_anime->ssa.size()) : 0; }

    QRectF boundingRect() const override { return m_bounds; }
    bool isHit(QPointF point) const override { return m_bounds.contains(point); }

protected:
    void draw(QPainter& painter) override;

private:
    void wake();
    void tick();
    void advanceFrame();
    void layOut();

    std::shared_ptr<PlayerSet> m_set;
    const Animation* m_anime = nullptr;
    qsizetype m_shownNumber = -1; ///< none
    AnimationFrame m_shown;
    QRectF m_bounds;
    bool m_playing = false;
    double m_position = 0;
    double m_loop = 1;
    int m_completedLoops = 0;
    Clock::Handle m_ticks; ///< pending only while a tick can change something
};

} // namespace torvela
