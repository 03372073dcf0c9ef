#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <concepts>
#include <initializer_list>
#include <type_traits>
#include <utility>

namespace standin {

/// One value of a reply. It converts from whatever a handler has at hand, to the text that the server would write.
struct Field {
    Field() = default;
    Field(QString value);
    Field(const char* value);
    Field(bool flag);             ///< "Y" or "N"
    Field(double number);         ///< With up to ten significant digits, which suits coordinates.
    Field(const QDateTime& time); ///< "yyyy-MM-dd HH:mm:ss"; empty when invalid
    Field(QDate date);            ///< "yyyyMMdd"; empty when invalid

    /// A whole number, or a code whose enumerator has the code as its value.
    template <typename Number>
    requires std::integral<Number> || std::is_enum_v<Number> Field(Number number)
        : text(QString::number(static_cast<qint64>(number)))
    {
    }

    QString text;
};

/// "yyyyMMddHHmmss", for the few fields that carry a time without separators.
QString compactTime(const QDateTime& time);

using Row = QList<Field>;
using Rows = QList<Row>;

/// A row of the given width that is empty but for the fields named by index.
Row sparseRow(qsizetype width, std::initializer_list<std::pair<qsizetype, Field>> fields);

/// What a handler answers; `return {};` is plain success. The frame splits it into packets.
struct Reply {
    QString code = "1";
    QString message;
    Field value;
    Rows rows1;
    Rows rows2;
    Rows rows3;
};

/// Thrown anywhere below a handler to refuse the request with this message.
struct Refusal {
    QString message;
    QString code = "0";
};

} // namespace standin
