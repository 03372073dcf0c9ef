#pragma once

#include <QStringList>

/// What a look at the shown windows finds wrong, one line to each fault: a window that does not lie inside its screen's
/// available area; a caption, label, button, tab, popup menu's item, combo box's current text (the ticked names of a
/// box of ticks), read-only edit's value, column header or footer whose text its widget does not give room to in its
/// font (unless the widget cuts it on purpose and shows the whole text as its tooltip), and a grid's figure, date-time
/// or number, with or without its unit, that its cell cuts; two shown controls that overlap; a form or panel that its
/// scroll area makes scroll sideways (its bar shows, or it is wider than the view); two neighbouring boxes (cards,
/// strips, group boxes, grids, tab pages) that leave a band of bare ground wider than 40 pixels between them; and a
/// box that its column stretched around what it holds, so that it stands more bare than filled. An overlay (see
/// widgets/Overlay.h) covers the controls beneath it on purpose: it must lie whole in its window and in front, and only
/// the controls on it are held against one another.
QStringList faultsOfShownWindows();
