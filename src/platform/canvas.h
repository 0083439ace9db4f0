#pragma once

#include <QWidget>
#include <functional>

// A click cell: it draws nothing, so the control beneath shows through, and
// reports the mouse. MouseDown returns true to take the press; only a taken
// press brings its MouseUp, to the same cell.
class Canvas : public QWidget
{
    Q_OBJECT
public:
    explicit Canvas(QWidget *parent = nullptr);

    std::function<bool(Canvas *, int, int)> MouseDown;
    std::function<void(Canvas *, int, int)> MouseUp;
    std::function<void(Canvas *)> MouseEnter;
    std::function<void(Canvas *)> MouseExit;

    // The code's own settings; a holder may override them (ControlHolder).
    void setVisible(bool visible) override;
    void setEnabled(bool enabled);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool m_pressTaken = false;
};
