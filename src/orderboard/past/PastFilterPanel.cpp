/*
 * Gathers the filters for past orders, much as the live board's panel does, but with a branch
 * combo of its own and three buttons that tie an order to that branch. m_branch holds the chosen
 * branch and is renewed through cbOrdBrPropertiesChange(), both on a user's choice and after the
 * reference data is reloaded. The other controls report changed(), upon which the owner can ask
 * for chosenFilter().
 */
#include "orderboard/past/PastFilterPanel.h"

#include "core/Codes.h"
#include "core/Guard.h"
#include "core/fillers/ComboFillers.h"
#include "core/records/User.h"
#include "orderboard/panels/ChoiceButtons.h"
#include "orderboard/panels/DistanceBar.h"
#include "orderboard/panels/SearchEdits.h"
#include "orderboard/panels/StatusStrip.h"
#include "session/Events.h"
#include "session/Settings.h"
#include "widgets/Layouts.h"

namespace board {

PastFilterPanel::PastFilterPanel()
    : m_statuses(new StatusStrip)
    , m_payment(makePayButtons(this))
    , m_distance(new DistanceBar(session::VIEW_SET.pastOrdersDistance, ORD_OLD_DIST_LIMIT))
    , m_searchEdits(new SearchEdits({{SearchField::Store, "가맹점명"},
                                     {SearchField::CustomerPhone, "고객전화"},
                                     {SearchField::Destination, "도착지"},
                                     {SearchField::Rider, "배송원연락처/명"},
                                     {SearchField::DailySerial, "접수번호"}}))
{
    // Counter colours cannot be chosen from this page.
    m_statuses->fixColors();
    QLayout* ties = makeRow({CBT_ORD_IN, CBT_WK_IN, CBT_CTH_WK_OUT}, Spacing / 2);
    QLayout* choices = makeColumn({makeRow({ties, Stretch{}, "총판", withWidth(cbOrdBr, 190)}),
                                   makeRow({m_payment->inRow(), Stretch{}, m_distance})},
                                  Spacing / 2);
    fill(this, makeCard(makeColumn({makeRow({m_statuses, Divider{}, grow(choices)}), m_searchEdits})));
    // Needed before the first chosenFilter(): it fills the combo, sets m_branch and enables the
    // tie buttons to match.
    fillBranches();

    for (QPushButton* button : {CBT_ORD_IN, CBT_WK_IN, CBT_CTH_WK_OUT})
        onClick(button, this, &PastFilterPanel::changed);
    connect(m_statuses, &StatusStrip::changed, this, &PastFilterPanel::changed);
    connect(m_payment, &ChoiceButtons::changed, this, &PastFilterPanel::changed);
    // A click on the distance caption also brings the status buttons into line with the one for
    // everything.
    connect(m_distance, &DistanceBar::captionClicked, m_statuses, &StatusStrip::followAllButton);
    connect(m_distance, &DistanceBar::changed, this, &PastFilterPanel::changed);
    connect(m_searchEdits, &SearchEdits::changed, this, &PastFilterPanel::changed);
    connect(cbOrdBr, &CodeCombo::valueEdited, this, &PastFilterPanel::cbOrdBrPropertiesChange);
    connect(&session::events(), &session::Events::referenceReloaded, this, &PastFilterPanel::fillBranches);
}

PastFilter PastFilterPanel::chosenFilter() const
{
    PastFilter filter{.common = {.search = m_searchEdits->term(),
                                 .statuses = m_statuses->chosenStatuses(),
                                 .payWords = m_payment->chosen(),
                                 .maxKilometres = ORD_OLD_DIST_LIMIT},
                      .stores = listedStores(m_branch)};
    // All three down means no restriction, the same as none down, which leaves branchTies empty as
    // well.
    const bool allDown = CBT_ORD_IN->isChecked() && CBT_WK_IN->isChecked() && CBT_CTH_WK_OUT->isChecked();
    // A disabled button keeps its checked state, so the ties must be skipped here when no branch
    // is chosen.
    if (!m_branch.isChosen() || allDown)
        return filter;

    // Each button that is down adds one tie. With CBT_ORD_IN and CBT_WK_IN down, the branch code
    // is paired with both the order's branch and the rider's branch. The third button compares the
    // store's group, and so takes the group code.
    if (CBT_ORD_IN->isChecked())
        filter.branchTies.emplace_back(OrderField::Branch, m_branch.FSELECT_BR_CODE);
    if (CBT_WK_IN->isChecked())
        filter.branchTies.emplace_back(OrderField::RiderBranch, m_branch.FSELECT_BR_CODE);
    if (CBT_CTH_WK_OUT->isChecked())
        filter.branchTies.emplace_back(OrderField::StoreGroup, m_branch.FSELECT_DVRY_TYPE_CD);
    return filter;
}

void PastFilterPanel::fillBranches()
{
    // Only a head office user with the managing flag gets the entry for all branches; both
    // conditions must hold.
    const bool managesAll = USER_INFO.userType() == UserType::HeadOffice && USER_INFO.DVRY_MNG_YN == u"Y";
    FillMyBranchCombo(cbOrdBr, managesAll ? WithAll::Yes : WithAll::No);
    // Refilling may drop the branch chosen before. If it is still listed it is selected again,
    // otherwise the combo's own value after the fill is taken.
    if (cbOrdBr->hasValue(m_branch.FSELECT_BR_CODE))
        cbOrdBr->setValue(m_branch.FSELECT_BR_CODE);
    // Called even when the same branch is back, since its record has to be looked up again in the
    // reloaded data.
    cbOrdBrPropertiesChange();
}

void PastFilterPanel::cbOrdBrPropertiesChange()
{
    // No changed() goes out from here; the new branch counts from the next call of chosenFilter().
    m_branch = branchFor(cbOrdBr->value());
    for (QPushButton* button : {CBT_ORD_IN, CBT_WK_IN, CBT_CTH_WK_OUT})
        button->setEnabled(m_branch.isChosen());
}

} // namespace board
