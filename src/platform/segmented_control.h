#pragma once

#include <QList>
#include <QWidget>

// A row of adjoining segments, each with a caption and its own width; one
// segment at a time is selected. sizeToFit() makes the control as wide as
// its segments. No window has one: it is the resize engine's SegmentedControl
// kind.
class SegmentedControl : public QWidget
{
    Q_OBJECT
public:
    explicit SegmentedControl(QWidget *parent = nullptr);

    int segmentCount() const { return int(m_segments.size()); }
    void addSegment(const QString &title, int width);
    void removeSegment(int index);
    QString segmentTitle(int index) const;
    int segmentWidth(int index) const;
    void setSegmentWidth(int index, int width);
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);

    void sizeToFit();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    struct Segment
    {
        QString title;
        int width;
    };
    QList<Segment> m_segments;
    int m_selected = -1;
};
