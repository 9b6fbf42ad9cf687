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
    /// What one animation may keep of a sheet: as many pixels as the sheet has, in this many cells at most,
    /// each of which costs a few hundred bytes however small it is. The real ones keep at most 67 cells and
    /// 0.77 of their sheet.
    static constexpr int mostCellsOfAnAnimation = 4096;
    /// What the animations of one screen may keep of a sheet together, as a multiple of what one may.
    static constexpr int animationsOfASheet = 2;
    /// No sheet's least dense picture has more pixels. The real ones have at most 1536×2600.
    static constexpr qint64 mostPixelsOfASheet = 6 << 20;

    /// `scale` is the one that the screen gives its animation objects, and `density` the stage's: the sheets'
    /// sizes are read from the variants of that density.
    PlayerSet(Assets& assets, double scale, double density = 1)
        : m_assets(assets), m_scale(scale), m_density(density)
    {
    }

    double scale() const { return m_scale; }

    /// The record must outlive the set. A record added again changes nothing. A record with a cell past its
    /// sheet, on a sheet that is too large, or with cells that keep more than one animation may, is logged
    /// and draws nothing. So is the one that keeps the most of a sheet, if the screen's animations together
    /// would keep more of it than they may, whichever came last.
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

        qint64 ownPixels() const { return qint64(size.width()) * size.height(); }
    };
    /// What an animation keeps of one sheet.
    struct Share {
        int cells = 0; ///< Each once.
        qint64 pixels = 0;
    };
    /// Where an animation's cells lie in the sheets: for each picture, its sheet (null when it draws
    /// nothing), what the animation keeps of it, and for each of its cell numbers, the cell's place in it.
    struct Placed {
        const AnimationRecord* record = nullptr;
        std::vector<Sheet*> sheets;
        std::vector<Share> shares;
        std::vector<std::vector<int>> cells;
    };

    /// Null when the picture can't be read.
    Sheet* sheetOf(const QString& picture);
    /// Says why the animation may not keep these cells of the sheet, if it may not.
    static std::optional<QString> shareOf(const Sheet& sheet, const std::vector<QRect>& cells, Share& share);
    /// Adds the cells that its sheets lack, and gives each cell's place in them. The first of its pictures
    /// whose sheet then keeps more than the screen's animations may, if any.
    static std::optional<int> place(Placed& placed);
    /// Places every animation that is drawn again, in the order in which they came; the first that then
    /// makes a sheet keep too much, with that picture, if any.
    std::optional<std::pair<Placed*, int>> placeAll();
    /// Of those that keep a part of the sheet, the one that keeps the most.
    Placed& heaviestOn(const Sheet& sheet);
    static void refuse(const AnimationRecord& record, int picture, const QString& why);

    Assets& m_assets;
    double m_scale;
    double m_density;
    std::vector<const AnimationRecord*> m_records;
    std::map<const Animation*, Placed> m_placed; ///< Only those that are drawn.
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
