#pragma once

#include <QColor>
#include <QWidget>

// A straight line between two points of its parent, (x1, y1) and (x2, y2).
// Its Left and Top are the first point: moving them leaves the second point
// where it is. The widget covers the line's bounding box and lets clicks fall
// through to the control beneath. No window has one: it is the resize
// engine's Line kind.
class Line : public QWidget
{
    Q_OBJECT
public:
    explicit Line(QWidget *parent = nullptr);

    int x1() const { return m_x1; }
    int y1() const { return m_y1; }
    int x2() const { return m_x2; }
    int y2() const { return m_y2; }
    void setPoints(int x1, int y1, int x2, int y2);
    void setStart(int x1, int y1) { setPoints(x1, y1, m_x2, m_y2); }
    void setEnd(int x2, int y2) { setPoints(m_x1, m_y1, x2, y2); }

    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void place();

    int m_x1 = 0;
    int m_y1 = 0;
    int m_x2 = 0;
    int m_y2 = 0;
    int m_borderWidth = 1;
    QColor m_color{0, 0, 0};
};
