#pragma once

#include <QTimer>
#include <QWidget>

// A small spinning wheel that shows the program is busy. It turns while it is
// shown. No window has one: it is the resize engine's ProgressWheel kind.
class ProgressWheel : public QWidget
{
    Q_OBJECT
public:
    explicit ProgressWheel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer m_timer;
    int m_phase = 0;
};
