// Plain text in a box. It shrinks where it would not fit, and may wrap: between phrases where it can, and by
// the Japanese line-breaking rules within them.
#pragma once

#include "engine/lineBreaker.h"
#include "engine/node.h"

#include <QColor>
#include <QFont>
#include <QTextLayout>

#include <vector>

namespace torvela {

struct TextStyle {
    double size = 20; ///< at most
    QColor color = Qt::black;
    Qt::AlignmentFlag align = Qt::AlignHCenter;
    bool wrap = false;
    bool bold = false;
    std::optional<QColor> outline;
    bool slashedZeros = false; ///< for codes: the type's 0 and O are hard to tell apart
};

/// The type of the screens, at a whole size.
QFont screenFont(int size, bool bold = false);

/// Slashes a zero of the screens' type, set at `size`, whose advance is centred on `centre` of the baseline,
/// as heavily as the type's own strokes, so that it is plainly not an O.
void slashZero(QPainter& painter, QPointF centre, double size, bool bold = false);

/// The width of one line at a size.
double textWidth(const QString& text, double size);
/// The height of a text that is wrapped within a width.
double wrappedTextHeight(const QString& text, double size, double width, LineBreaking& breaking,
                         const Phrasing& phrasing = std::nullopt);

class Text;

/// Sets texts that are read side by side, such as the labels of a row of buttons, at one size: the largest at
/// which each fits, and at which each phrase, or a whole text with no space between phrases, has room on one
/// line.
void setOneSize(const std::vector<Text*>& texts);

/// A line of a text as it is drawn, without the spaces at which it breaks.
struct TextLine {
    QString text;
    double width = 0; ///< in content units

    bool operator==(const TextLine&) const = default;
};

class Text : public Node {
public:
    Text(Node& parent, const Box& box, QString text, const TextStyle& style);

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    /// Where the text's phrases part, where its author has said so; ICU guesses them otherwise.
    void setPhrasing(Phrasing phrasing);
    void setColor(const QColor& color);
    /// The most that the text is drawn at.
    void setSize(double size);
    /// What the text is drawn at, once it has shrunk to fit.
    double shownSize();
    const TextStyle& style() const { return m_style; }

    /// The room that the text takes, at the size it has shrunk to.
    QSizeF extent();
    /// The lines as they are drawn.
    std::vector<TextLine> lines();

    std::optional<QString> shownText() const override;
    QRectF boundingRect() const override { return box().inset(-2).rect(); }

protected:
    void draw(QPainter& painter) override;

private:
    void layOut();
    void drawLines(QPainter& painter, double share, QPointF shift);
    void drawMark(QPainter& painter);

    QString m_text;
    Phrasing m_phrasing;
    TextStyle m_style;
    std::optional<QTextLayout> m_layout; ///< made when first needed: most of a long list is never seen
    QSizeF m_layoutExtent;
    double m_scale = 1;
};

} // namespace torvela
