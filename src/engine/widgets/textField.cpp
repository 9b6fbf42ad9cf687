#include "engine/widgets/textField.h"

#include "engine/stage.h"
#include "engine/text.h"

#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>
#include <QPainter>

namespace torvela {
namespace {

/// A line edit that can slash its zeros, as the screens' text does.
class LineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    bool slashesZeros = false;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLineEdit::paintEvent(event);
        const QString shown = displayText();
        if (!slashesZeros || !shown.contains('0'))
            return;
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        const QRect line = inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const double baseline = line.top() + QFontMetricsF(font()).ascent();
        for (int at = 0; at < shown.size(); ++at) {
            if (shown[at] != '0')
                continue;
            // A zero scrolled out of sight has its middle at an end.
            if (const int middle = middleOf(at); middle > 0 && middle < width())
                slashZero(painter, {double(middle), baseline}, font().pixelSize());
        }
    }

private:
    /// The middle of a character: a touch left of it puts the cursor before the character, and one right of
    /// it after.
    int middleOf(int at)
    {
        int left = 0;
        int right = width();
        while (left < right) {
            const int x = (left + right) / 2;
            if (cursorPositionAt({x, height() / 2}) > at)
                right = x;
            else
                left = x + 1;
        }
        return left;
    }
};

Plate frame(bool editing)
{
    return {QColor(255, 253, 240), 8, editing ? QColor(250, 160, 60) : QColor(170, 170, 170), 2.5};
}

} // namespace

TextField::TextField(Node& parent, const Box& box, const QString& text)
    : Shape(parent, box, frame(false)), m_size(int(std::min(box.h * 0.55, box.w / 10))),
      m_edit(new LineEdit(text)), m_proxy(new QGraphicsProxyWidget(this))
{
    swallowTouches();
    QPalette palette = m_edit->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Window, Qt::transparent);
    palette.setColor(QPalette::Text, QColor(50, 50, 50));
    m_edit->setPalette(palette);
    m_edit->setFrame(false);
    m_edit->setFont(screenFont(m_size));
    m_edit->setAlignment(Qt::AlignCenter);
    m_edit->setContextMenuPolicy(Qt::NoContextMenu);
    m_edit->setFocusPolicy(Qt::ClickFocus);
    m_proxy->setWidget(m_edit);
    m_proxy->setGeometry(this->box().inset(8, 3).rect());
    connect(m_edit, &QLineEdit::returnPressed, this, [this] { stage().setKeyboardFocus(nullptr); });
    connect(m_edit, &QLineEdit::textChanged, this, [this] {
        fitText();
        notify(m_changed);
    });
    fitText();
}

QString TextField::text() const
{
    return m_edit->text();
}

void TextField::setText(const QString& text)
{
    m_edit->setText(text);
}

void TextField::slashZeros()
{
    static_cast<LineEdit*>(m_edit)->slashesZeros = true;
    m_edit->update();
}

void TextField::onEditing(Action began, Action ended)
{
    m_began = std::move(began);
    m_ended = std::move(ended);
}

void TextField::touch(const Touch& touch)
{
    if (touch.phase == Touch::Phase::began)
        stage().setKeyboardFocus(this);
}

std::optional<QString> TextField::shownText() const
{
    return text().isEmpty() ? std::nullopt : std::optional(text());
}

/// A text wider than the field shrinks, as the screens' texts do, rather than scroll a glyph half out of
/// sight. Only one far too long for any name still scrolls.
void TextField::fitText()
{
    constexpr double least = 0.4;
    constexpr int cursorRoom = 6; // the line edit's own margins and its cursor
    const double room = m_proxy->size().width() - cursorRoom;
    const double wide = QFontMetricsF(screenFont(m_size)).horizontalAdvance(m_edit->text());
    const double scale = wide > room ? std::max(least, room / wide) : 1;
    const int size = std::max(1, int(m_size * scale));
    if (m_edit->font().pixelSize() != size)
        m_edit->setFont(screenFont(size));
}

void TextField::beginEditing()
{
    setPlate(frame(true));
    m_proxy->setFocus();
    m_edit->setFocus();
    m_edit->selectAll();
    QGuiApplication::inputMethod()->show();
    notify(m_began);
}

void TextField::endEditing()
{
    QGuiApplication::inputMethod()->commit();
    QGuiApplication::inputMethod()->hide();
    setPlate(frame(false));
    m_edit->deselect();
    m_proxy->clearFocus();
    notify(m_ended);
}

} // namespace torvela
