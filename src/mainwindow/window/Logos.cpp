#include "mainwindow/window/Logos.h"

#include "core/Edition.h"
#include "widgets/Controls.h"

#include <QFile>

namespace shell {
namespace {

QIcon picture(const QString& resource, const QString& fallback = {})
{
    const QString path = ":/logos/%1.svg";
    return QIcon(path.arg(QFile::exists(path.arg(resource)) ? resource : fallback));
}

} // namespace

QIcon programIcon()
{
    return picture("icon");
}

QIcon editionLogo()
{
    return picture(edition().EDITION_LOGO1_RES, "icon");
}

QList<QIcon> editionBanners()
{
    return {picture(edition().EDITION_LOGO3_RES, "IMG_HUL3"), picture(edition().EDITION_LOGO4_RES, "orders")};
}

QLabel* makePicture(const QString& name, const QIcon& picture, QSize size)
{
    QLabel* label = makeLabel(name);
    label->setFixedSize(size);
    setPicture(label, picture);
    return label;
}

void setPicture(QLabel* label, const QIcon& picture)
{
    label->setPixmap(picture.pixmap(label->size(), label->devicePixelRatio()));
}

} // namespace shell
