#pragma once

#include "standin/agency/Geography.h"
#include "standin/frame/Reply.h"

#include <QByteArray>
#include <QMap>
#include <QString>

namespace standin {

/// So many of the first addresses are newer than the address files, and come from the dispatch server instead.
constexpr int AdditionCount = 26;

/// An address as every row and line holds it, from the province to the longitude.
Row addressFields(const Address& address);

/// The address data of an installation, by path in its folder: the index, the file of Seoul for both run modes, and
/// the flags that switch that area on. Each is also served as /data/<path>.
const QMap<QString, QByteArray>& addressFiles();

} // namespace standin
