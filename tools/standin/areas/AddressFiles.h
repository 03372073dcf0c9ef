#pragma once

#include "standin/agency/Geography.h"
#include "standin/frame/Reply.h"

#include <QByteArray>
#include <QMap>
#include <QString>

namespace standin {

/// An address as every row and line holds it, from the province to the longitude.
Row addressFields(const Address& address);

/// The address data of an installation, by path in its folder: the index, the file of Seoul for both run modes, and
/// the flags that switch that area on. Each is also served as /data/<path>.
const QMap<QString, QByteArray>& addressFiles();

} // namespace standin
