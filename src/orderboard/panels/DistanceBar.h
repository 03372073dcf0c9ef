#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;

namespace board {

/// The slider that limits how far an order may go: 1 to 10 km, or any distance.
class DistanceBar : public QWidget {
    Q_OBJECT

public:
    /// The position is a field of the settings table, and the limit one of the shared distance limits; both follow
    /// the slider.
    DistanceBar(int& savedPosition, double& limit);

    void showSavedPosition();

signals:
    void changed();
    void captionClicked();

private:
    void cxTrackBar1PropertiesChange(int position);
    void applyPosition();

    int& m_savedPosition;
    double& m_limit;
    QPushButton* CBT_DVRY_DIST;
    QSlider* TrackBar1;
    QLabel* lbDvryDistance;
};

} // namespace board
