#include "engine/widgets/textField.h"

#include "engine/stage.h"
#include "engine/text.h"

#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>

namespace torvela {
namespace {

Plate frame(bool editing)
{
    return {QColor(255, 253, 240), 8, editing ? QColor(250, 160, 60) : QColor(170, 170, 170), 2.5};
}

} // namespace

TextField::TextField(Node& parent, const Box& box, const QString& text)
    : Shape(parent, box, frame(false)), m_edit(new QLineEdit(text)), m_proxy(new QGraphicsProxyWidget(this))
{
    swallowTouches();
    QPalette palette = m_edit->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Window, Qt::transparent);
    palette.setColor(QPalette::Text, QColor(50, 50, 50));
    m_edit->setPalette(palette);
    m_edit->setFrame(false);
    m_edit->setFont(screenFont(int(std::min(box.h * 0.55, box.w / 10))));
    m_edit->setAlignment(Qt::AlignCenter);
    m_edit->setContextMenuPolicy(Qt::NoContextMenu);
    m_edit->setFocusPolicy(Qt::ClickFocus);
    m_proxy->setWidget(m_edit);
    m_proxy->setGeometry(this->box().inset(8, 3).rect());
    connect(m_edit, &QLineEdit::returnPressed, this, [this] { stage().setKeyboardFocus(nullptr); });
}

QString TextField::text() const
{
    return m_edit->text();
}

void TextField::setText(const QString& text)
{
    m_edit->setText(text);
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
