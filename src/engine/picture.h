// A picture in a box, pixel for pixel at whatever size the screen has.
#pragma once

#include "engine/assets.h"
#include "engine/node.h"

namespace torvela {

class Picture : public Node {
public:
    /// `name` is the path below "images/". The file is read when the picture is first drawn.
    Picture(Node& parent, const Box& box, const QString& name, Fit fit = Fit::contain);

    void setName(const QString& name);
    /// 1 is the picture as it is, 0.5 half as bright.
    void setBrightness(double brightness);

    std::optional<QString> shownPicture() const override { return m_name; }

protected:
    void draw(QPainter& painter) override;

private:
    void rescale(QSize pixels);

    QString m_name;
    Fit m_fit;
    double m_brightness = 1;
    QPixmap m_pixmap;
    QSize m_scaledFor;
};

} // namespace torvela
