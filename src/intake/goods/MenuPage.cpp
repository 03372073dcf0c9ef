#include "intake/goods/MenuPage.h"

#include "core/Guard.h"
#include "core/records/User.h"
#include "intake/goods/MenuBoard.h"
#include "intake/goods/popup/ACP_MENU_POPU.h"

namespace intake {
namespace {

bool prefersPopup()
{
    return USER_SET.MenuPopup == u"Y";
}

/// The popup lives for as long as a page that has used it.
std::shared_ptr<TFRM_ACP_MENU_POP> sharedPopup()
{
    static std::weak_ptr<TFRM_ACP_MENU_POP> instance;
    std::shared_ptr<TFRM_ACP_MENU_POP> popup = instance.lock();
    if (!popup)
        instance = popup = std::make_shared<TFRM_ACP_MENU_POP>();
    return popup;
}

QWidget* makePopupNotice()
{
    QLabel* notice = makeLabel("pnlAlarmPopup", "팝업메뉴를 사용중입니다.", Look::Heading);
    notice->setAlignment(Qt::AlignCenter);
    return notice;
}

} // namespace

MenuPage::MenuPage(GoodsLines& lines, Amounts& amounts, std::function<Sale()> sale, QWidget* parent)
    : QWidget(parent)
    , m_lines(lines)
    , m_amounts(amounts)
    , m_sale(std::move(sale))
    , m_board(new MenuBoard(lines, m_sale, this))
    , pnlAlarmPopup(makePopupNotice())
{
    fill(this, makeColumn({grow(m_board), grow(pnlAlarmPopup)}));
    showBoardOrNotice();
    connect(m_board, &MenuBoard::linesEdited, this, &MenuPage::linesEdited);
}

MenuPage::~MenuPage()
{
    closePopup();
}

void MenuPage::activate()
{
    showBoardOrNotice();
    if (prefersPopup())
        openPopup();
    else
        m_board->proc_SetMenuBoard();
}

void MenuPage::reset()
{
    closePopup();
    showBoardOrNotice();
    m_board->reset();
}

void MenuPage::refreshPrices()
{
    m_board->proc_SetMenuBoard();
}

void MenuPage::openPopup()
{
    if (!FRM_ACP_MENU_POP) {
        FRM_ACP_MENU_POP = sharedPopup();
        connectGuarded(FRM_ACP_MENU_POP.get(), &TFRM_ACP_MENU_POP::applied, this, "btnMenuCloseClick",
                       &MenuPage::applyPopup);
    }
    FRM_ACP_MENU_POP->proc_LoadStart(this, m_sale(), {m_lines, m_amounts.discount, m_amounts.service});
}

void MenuPage::closePopup()
{
    if (FRM_ACP_MENU_POP && FRM_ACP_MENU_POP->isOpenFor(this))
        FRM_ACP_MENU_POP->close();
}

void MenuPage::applyPopup()
{
    if (!FRM_ACP_MENU_POP->isOpenFor(this))
        return;
    const Basket basket = FRM_ACP_MENU_POP->basket();
    m_amounts.discount = basket.discount;
    m_amounts.service = basket.service;

    // Where there never was a line, the goods amount that the operator typed stays.
    if (basket.lines != m_lines) {
        m_lines = basket.lines;
        emit linesEdited();
    }
    emit amountsEdited();
}

void MenuPage::showBoardOrNotice()
{
    m_board->setVisible(!prefersPopup());
    pnlAlarmPopup->setVisible(prefersPopup());
}

} // namespace intake
