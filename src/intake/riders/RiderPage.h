#pragma once

#include "intake/riders/RiderRequests.h"

#include <QWidget>

class Row;
class TextEdit;
template <typename Record>
class Grid;

namespace intake {

struct RiderPageOptions {
    /// Lists how far each rider is, with a button that shows the rider on the map.
    bool showsLocation = false;
};

/// The side page "배송원배차": the riders to whom the order can be given, the least busy first.
class RiderPage : public QWidget {
    Q_OBJECT

public:
    explicit RiderPage(RiderPageOptions options = {}, QWidget* parent = nullptr);

    void reset();
    /// A list that cannot be loaded again keeps its rows.
    void proc_Rider_List(const RiderQuery& query);

signals:
    void riderChosen(const QString& riderCode);
    void locationRequested(const QString& longitude, const QString& latitude);

private:
    void proc_Rider_Filter();
    void choose(int record);

    RiderQuery m_query;
    TextEdit* CTE_DVLY_SEARCH;
    Grid<Row>* CTV_DVRY;
};

} // namespace intake
