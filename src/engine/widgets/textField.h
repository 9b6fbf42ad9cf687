// A single-line text field that takes Japanese through the system's input method.
#pragma once

#include "engine/shape.h"

class QGraphicsProxyWidget;
class QLineEdit;

namespace torvela {

class TextField : public Shape {
public:
    TextField(Node& parent, const Box& box, const QString& text);

    QString text() const;
    void setText(const QString& text);

    /// For codes, in which the type's 0 and O are hard to tell apart.
    void slashZeros();

    /// Editing begins with a touch, and ends with the return key or when the keyboard focus is dropped.
    void onEditing(Action began, Action ended);
    /// At each change of the text, typed or set.
    void onChanged(Action changed) { m_changed = std::move(changed); }

    void touch(const Touch& touch) override;
    bool isControl() const override { return true; }
    std::optional<QString> shownText() const override;

private:
    friend class Stage;
    void beginEditing();
    void endEditing();
    void fitText();

    int m_size;
    QLineEdit* m_edit;
    QGraphicsProxyWidget* m_proxy;
    Action m_began;
    Action m_ended;
    Action m_changed;
};

} // namespace torvela
