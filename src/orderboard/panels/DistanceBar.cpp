/*
 * Lets the user pick a distance limit on a slider, writes it through a reference to the caller's
 * variable, and announces it with changed(). A user's move is also stored as an option. Both
 * referenced variables must outlive the bar.
 */
#include "orderboard/panels/DistanceBar.h"

#include "core/Guard.h"
#include "core/SessionState.h"
#include "core/text/Language.h"
#include "session/Settings.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QSlider>

namespace board {
namespace {

constexpr int UnlimitedPosition = 10;

} // namespace

DistanceBar::DistanceBar(int& savedPosition, double& limit)
    : m_savedPosition(savedPosition)
    , m_limit(limit)
    , CBT_DVRY_DIST(makeToggle("CBT_DVRY_DIST", "관 제 거 리"))
    , TrackBar1(makeNamed<QSlider>("TrackBar1", Qt::Horizontal))
    , lbDvryDistance(makeLabel("lbDvryDistance"))
{
    TrackBar1->setRange(0, UnlimitedPosition);
    TrackBar1->setPageStep(1);
    fill(this, makeRow({CBT_DVRY_DIST, withWidth(TrackBar1, 110), withWidth(lbDvryDistance, 42)}));
    showSavedPosition();

    onClick(CBT_DVRY_DIST, this, [this] {
        // A click would release the toggle, so it is pressed again; the button serves only as a
        // clickable caption.
        CBT_DVRY_DIST->setChecked(true);
        emit captionClicked();
    });
    connectGuarded(TrackBar1, &QSlider::valueChanged, this, "cxTrackBar1PropertiesChange",
                   &DistanceBar::cxTrackBar1PropertiesChange);
}

void DistanceBar::showSavedPosition()
{
    // Without the blocker, setValue would run the change handler, storing the option again and
    // applying the position twice.
    const QSignalBlocker blocker(TrackBar1);
    TrackBar1->setValue(m_savedPosition);
    applyPosition();
}

void DistanceBar::cxTrackBar1PropertiesChange(int position)
{
    applyPosition();
    session::setOption(m_savedPosition, position);
}

void DistanceBar::applyPosition()
{
    const bool unlimited = TrackBar1->value() == UnlimitedPosition;
    // Positions 0 to 9 stand for 1 to 10 km: position 4 gives a limit of 5 and the text "5km".
    // Position 10 lifts the limit.
    m_limit = unlimited ? NoDistanceLimit : TrackBar1->value() + 1;
    lbDvryDistance->setText(unlimited ? LAN_UNLIMITED : QString("%1km").arg(m_limit));
    emit changed();
}

} // namespace board
