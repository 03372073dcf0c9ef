#pragma once

#include "standin/agency/Geography.h"
#include "standin/agency/Organisation.h"

#include <QList>
#include <QString>

namespace standin {

class Agency;

/// A named place of the system's address data.
struct SystemPlace {
    int number = 0;
    QString name;
    Address address;
};

/// Those that the address files hold.
const QList<SystemPlace>& filedPlaces();

/// Those that are newer than the files and come from the dispatch server instead, by rising number.
QList<SystemPlace>& addedPlaces(Agency& agency);

struct PlaceGroup {
    QString code;
    QString name;
    int viewOrder = 0;
    Status status = Status::Active;
};

struct FrequentPlace {
    QString code;  ///< The number of its SystemPlace.
    QString group; ///< "0" is the default group, which has no record.
    QString name;
    Address address;
    int viewOrder = 0;
};

/// The places that a store often delivers to.
struct PlaceBook {
    QList<PlaceGroup> groups;
    QList<FrequentPlace> places;
};

/// The store's book, seeded on first use with the buildings nearest to the store.
PlaceBook& placeBookOf(Agency& agency, const Store& store);

} // namespace standin
