#pragma once

#include <QButtonGroup>
#include <QGroupBox>

// A frame with an optional caption; it holds the exclusive group of the radio
// buttons placed in it.
class GroupBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit GroupBox(QWidget *parent = nullptr);
    QButtonGroup *buttonGroup() { return &m_group; }

private:
    QButtonGroup m_group;
};
