/*
 * Registers itself as the handler of file and web addresses, so that QDesktopServices calls note()
 * instead of starting another program.
 */
#include "support/OpenedDocuments.h"

#include <QDesktopServices>

namespace {

const QStringList Schemes{"file", "http", "https"};

} // namespace

OpenedDocuments::OpenedDocuments()
{
    for (const QString& scheme : Schemes)
        QDesktopServices::setUrlHandler(scheme, this, "note");
}

OpenedDocuments::~OpenedDocuments()
{
    for (const QString& scheme : Schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void OpenedDocuments::note(const QUrl& url)
{
    // A local file is noted as a plain path.
    m_opened.append(url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded));
}
