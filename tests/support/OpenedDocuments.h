#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

/// While it lives, files and pages that the client opens in another program are noted here instead.
class OpenedDocuments : public QObject {
    Q_OBJECT

public:
    OpenedDocuments();
    ~OpenedDocuments() override;

    /// The paths and the encoded addresses since the last call.
    QStringList take() { return std::exchange(m_opened, {}); }

private:
    Q_INVOKABLE void note(const QUrl& url);

    QStringList m_opened;
};
