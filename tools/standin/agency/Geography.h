#pragma once

#include <QList>
#include <QString>

namespace standin {

struct Position {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const Position&) const = default;
};

double metresBetween(Position from, Position to);

/// So many metres along the straight line, or the goal itself when it is nearer than that.
Position stepTowards(Position from, Position goal, double metres);

/// The comments give the number of each part in the protocol.
struct Address {
    QString province;           ///< 1: "서울"
    QString district;           ///< 2: "강남구"
    QString dong;               ///< 3: "역삼동"
    QString lotAddress;         ///< 4: "서울 강남구 역삼동 601-1"
    QString detail;             ///< 5: "3층 302호"
    QString roadAddress;        ///< 6: "서울 강남구 테헤란로 10"
    QString administrativeDong; ///< 8: "역삼1동"
    QString road;               ///< 9: "테헤란로"
    QString building;           ///< 10
    QString lotNumber;          ///< 11: "601-1"
    QString buildingNumber;     ///< 12: "10"
    Position position;
};

/// Every address that the stand-in knows: made-up buildings in three neighbouring districts of Seoul.
const QList<Address>& allAddresses();

/// The addresses of one of the three districts; none lies 10 km from another.
const QList<Address>& addressesIn(const QString& district);

} // namespace standin
