#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

// A filled rectangle with a border whose top and left edges take one colour
// and whose bottom and right edges another. Without a MouseDown handler it
// lets clicks fall through to the control beneath.
class Rectangle : public QWidget
{
    Q_OBJECT
public:
    explicit Rectangle(QWidget *parent = nullptr);

    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor &color);
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width);
    QColor topLeftColor() const { return m_topLeft; }
    void setTopLeftColor(const QColor &color);
    QColor bottomRightColor() const { return m_bottomRight; }
    void setBottomRightColor(const QColor &color);

    // Returns true to take the press.
    void setMouseDown(std::function<bool(Rectangle *, int, int)> handler);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void colorsChanged();

    QColor m_fill{255, 255, 255};
    QColor m_topLeft{0, 0, 0};
    QColor m_bottomRight{0, 0, 0};
    int m_borderWidth = 1;
    std::function<bool(Rectangle *, int, int)> m_mouseDown;
};
