#pragma once

#include <QWidget>

class QPushButton;

namespace dispatchmap {

/// The five toggles that choose riders by what they are doing; all of them are down at first.
class StatusButtons : public QWidget {
    Q_OBJECT

public:
    StatusButtons();

    QPushButton* btnWkStatusAll;
    QPushButton* btnWkStatusDrive;
    QPushButton* btnWkStatusWait;
    QPushButton* btnWkStatusRest;
    QPushButton* btnWkStatusOut;

    /// The captions of the four that are down.
    QStringList chosen() const;
    void release(QPushButton* button);

signals:
    void changed();

private:
    void followOne();
};

} // namespace dispatchmap
