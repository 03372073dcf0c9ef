#pragma once

#include "widgets/BrowserView.h"

namespace storeinfo {

/// A browser that shows the page for viewing blocks or the one for drawing them.
class BlockMap : public BrowserView {
public:
    /// Does nothing for a store without a position.
    void centreOnStore(const QString& storeCode);
    /// Does nothing for an empty text.
    void addDrawPolygon(const QString& polygons);

    void startDrawing() { runScript(scriptCall("selectOverlay", {"POLYGON"})); }
    /// The drawing page answers with an alert.
    void askForDrawing() { runScript(scriptCall("getDrawLayout", {})); }
};

} // namespace storeinfo
