#pragma once

#include <QIcon>
#include <QList>
#include <QSize>

class QLabel;

namespace shell {

QIcon programIcon();

/// The edition's first logo.
QIcon editionLogo();

/// The two pictures of the login dialog: the edition's third and fourth logos where it has them.
QList<QIcon> editionBanners();

QLabel* makePicture(const QString& name, const QIcon& picture, QSize size);

/// Fills a label made by makePicture.
void setPicture(QLabel* label, const QIcon& picture);

} // namespace shell
