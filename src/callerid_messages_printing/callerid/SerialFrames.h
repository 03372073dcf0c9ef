#pragma once

#include "callerid_messages_printing/callerid/CidParsers.h"

#include <QByteArray>
#include <QStringList>

namespace callerid {

/// Cuts a serial box's byte stream into frames, however the port splits it into blocks: a "부르미" frame ends at its
/// terminator byte and is given as hexadecimal text, a "콜스타" frame runs from STX to ETX.
class FrameAssembler {
public:
    explicit FrameAssembler(DeviceModel model = DeviceModel::Burmi)
        : m_model(model)
    {
    }

    /// Starts over, for another model.
    void reset(DeviceModel model);

    /// The frames that the block completes.
    QStringList feed(const QByteArray& block);

private:
    DeviceModel m_model;
    QString GSRead;
    QString GSRecv;
};

} // namespace callerid
