#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <tuple>

// What the stand-in receives and sends. Tests see the same types; members() lists what the control channel carries.

namespace standin {

/// Follows every parameter of a request and every field of a text row.
inline constexpr QChar Separator = u'│';

/// One request of the dispatch protocol.
struct Request {
    QString id;
    QString callType;
    QString val;        ///< As it was sent, still escaped.
    QStringList params; ///< Split and unescaped.
    QJsonObject json;
    QByteArray frame; ///< The bytes received, the length included.

    /// The parameter at the index; empty when it was not sent.
    QString text(qsizetype index) const { return params.value(index); }
    qint64 number(qsizetype index) const { return text(index).toLongLong(); }

    /// For naming the leading parameters: `const auto [id, password] = request.first<2>();`
    template <std::size_t Count>
    std::array<QString, Count> first() const
    {
        std::array<QString, Count> values;
        for (std::size_t index = 0; index < Count; ++index)
            values[index] = text(index);
        return values;
    }

    /// The records of a batch write.
    QList<QStringList> records() const
    {
        const int width = json["COL_CNT"].toString().toInt();
        QList<QStringList> result;
        for (qsizetype start = 0; width > 0 && start < params.size(); start += width)
            result << params.mid(start, width);
        return result;
    }

    static auto members(auto& self)
    {
        return std::tie(self.id, self.callType, self.val, self.params, self.json, self.frame);
    }
};

/// A file part of a multipart POST.
struct Upload {
    QString fileName;
    QByteArray contentType;
    QByteArray content;

    static auto members(auto& self) { return std::tie(self.fileName, self.contentType, self.content); }
};

struct HttpRequest {
    QByteArray method;
    QString path;
    QByteArray query;                     ///< As it was sent, without the "?".
    QMap<QByteArray, QByteArray> headers; ///< By lower-case name.
    QByteArray body;
    QMap<QString, QString> fields; ///< The decoded values of the query, the form and the multipart texts.
    QMap<QString, Upload> uploads; ///< By field name.

    static auto members(auto& self)
    {
        return std::tie(self.method, self.path, self.query, self.headers, self.body, self.fields, self.uploads);
    }
};

struct HttpResponse {
    int status = 200;
    QByteArray contentType = "text/html; charset=utf-8";
    QByteArray body;
    QString file;     ///< Streamed in place of the body.
    QString redirect; ///< Sent as the location; turns status 200 into 302.
    QMap<QByteArray, QByteArray> headers;

    static auto members(auto& self)
    {
        return std::tie(self.status, self.contentType, self.body, self.file, self.redirect, self.headers);
    }
};

} // namespace standin
