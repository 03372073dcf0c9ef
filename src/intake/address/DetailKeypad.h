#pragma once

#include "intake/address/DetailKey.h"

#include <QWidget>

class QGridLayout;
class QPushButton;

namespace intake {

/// Words and characters from which a detail address is put together with the mouse.
class DetailKeypad : public QWidget {
    Q_OBJECT

public:
    explicit DetailKeypad(QWidget* parent = nullptr);

signals:
    void keyPressed(const DetailKey& key);
    void closed();

private:
    QPushButton* makeKey(const QString& caption, const DetailKey& key);
    QGridLayout* makeTextKeys(int columns, const QStringList& texts);
};

} // namespace intake
