#pragma once

#include "widgets/Controls.h"
#include "widgets/grid/Grid.h"

#include <vector>

namespace storeinfo {

/// A place in a list of the group tab.
struct PlaceLine {
    QString number;
    QString caption;
    QString keyword;
    QString groupNo; ///< Of a member.
    bool ticked = false;
};

/// A grid of places with a tick each, and its select-all box, which the tab places.
class PlaceList : public Grid<PlaceLine> {
public:
    PlaceList(const QString& name, const QString& checkAllName);

    QCheckBox* checkAll() const { return m_checkAll; }

    void setLines(std::vector<PlaceLine> lines);
    QStringList numbers() const;
    /// The ticked places, which are unticked.
    std::vector<PlaceLine> takeTicked();

private:
    QCheckBox* m_checkAll;
};

} // namespace storeinfo
