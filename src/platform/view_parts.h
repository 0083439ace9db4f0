#pragma once

class QAbstractItemView;

// An item view's own widgets beside its cells (the viewport, the scroll bars'
// holders, a header): assistive technology reads the view as its cells, and
// Qt's reading of the view answers a question about any other part with a
// warning on standard error ("indexOfChild Fix my children", "invalid
// child"). These parts read as parts of what holds the view (the window's
// content, the drop-down), which does not count them among its own parts:
// what lies in them (an editor, a scroll bar) keeps its window, and nothing is
// warned of.
namespace ViewParts {
void readBesideCells(QAbstractItemView *view);
}
