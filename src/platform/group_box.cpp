/*
 * Makes the frame's button group exclusive, so checking one radio unchecks the others.
 */
#include "platform/group_box.h"

GroupBox::GroupBox(QWidget *parent)
    : QGroupBox(parent)
{
    m_group.setExclusive(true);
}
