/*
 * Keeps a read-only text in a strip that starts hidden, grows with its text up to three lines, and
 * hides again on the close button or a blank text.
 */
#include "intake/form/FeeBreakdown.h"

#include "core/Guard.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

namespace intake {
namespace {

constexpr int MostLines = 3;

} // namespace

FeeBreakdown::FeeBreakdown(QWidget* parent)
    : QFrame(parent)
    , CMM_DVRY_CHARGE(makeMemo("CMM_DVRY_CHARGE"))
{
    setObjectName("CGB_DVRY_CHARGE");
    setLook(this, Look::Card);
    CMM_DVRY_CHARGE->setReadOnly(true);
    CMM_DVRY_CHARGE->setFocusPolicy(Qt::ClickFocus);
    QPushButton* closeButton = makeButton("cxButton16", "닫기", Look::Quiet);
    onClick(closeButton, this, &QWidget::hide);
    fill(this, makeRow({Gap{Spacing / 2}, "배달료 계산", grow(CMM_DVRY_CHARGE), closeButton}), Spacing);
    hide();
}

void FeeBreakdown::showText(const QString& breakdown)
{
    CMM_DVRY_CHARGE->setPlainText(breakdown);
    // Line breaks are counted, not wrapped lines: a text of four lines has three breaks, which the
    // cap cuts to two further lines. Trimming keeps a trailing break from adding height.
    const int furtherLines = std::min<int>(breakdown.trimmed().count('\n'), MostLines - 1);
    CMM_DVRY_CHARGE->setFixedHeight(ControlHeight + Spacing / 2 + furtherLines * fontMetrics().lineSpacing());
    setHidden(breakdown.trimmed().isEmpty());
}

} // namespace intake
