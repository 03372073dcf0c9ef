#pragma once

#include <QString>

/// Drops the province and the district from an address that begins with a region's name.
QString CutAddrHead(const QString& address);

/// The address from its third word on, then the place name in brackets, once.
QString MakeAddrName(const QString& address, const QString& placeName);

/// The whole address, then the place name in brackets.
QString JoinAddrName(const QString& address, const QString& placeName);

/// Views of the texts, which must outlive it.
struct AddressParts {
    QStringView part1;
    QStringView part2;
    QStringView part3; // shown in brackets
    QStringView road;
    QStringView extra; // appended unless the rest already says it
};

enum class AddressForm { RoadWhenKnown, Plain };

/// An order's address as the grids show it.
QString MakeDispAddr(const AddressParts& parts, AddressForm form);

/// Breaks a text into receipt lines; the first is shorter, since it follows a label.
QString WrapReceiptText(const QString& text);
