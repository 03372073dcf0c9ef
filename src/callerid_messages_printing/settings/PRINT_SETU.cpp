/*
 * Edits the settings of one printer, the entry of PRINT_SET that m_tag selects, and prints a test
 * page with them. load copies the record into the controls; after that, the handlers set up in
 * connectControls write a field when the user acts on its control. They hang on clicked, activated
 * and editingFinished, which stay quiet when code sets a value, so load can fill the controls
 * without triggering them. PRTNAME and RATE are shared by the connection kinds, and ITYPE tells
 * how to read them. The test button gathers the connection from the controls, reopens the port,
 * saves, and leaves the printing to a timer.
 */
#include "callerid_messages_printing/settings/PRINT_SETU.h"

#include "callerid_messages_printing/printing/PrinterPort.h"
#include "core/Guard.h"
#include "core/fillers/ComboFillers.h"
#include "core/records/Devices.h"
#include "core/text/Strings.h"
#include "session/Settings.h"
#include "widgets/CodeCombo.h"
#include "widgets/Combo.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/TextEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

// The constructor shows this port, and so does connectionChosen whenever the user picks Ethernet.
constexpr int NetworkPrinterPort = 9100;
// Counted in characters: a longer group code is cut to its first 15 before it is stored.
constexpr int MaxGroupCode = 15;
// One character for each receipt box, in the order CCB_CUST, CCB_STORE, CCB_KITCHEN,
// CCB_KITCHEN_GOOD. The store and whole-kitchen copies carry the "1". load stores this value when
// PRT_OUT is empty.
const QString StandardCopies = "0110";
// Saved rates are matched by their text, so the spelling counts. A saved "14400" is not in the
// list and shows as its first entry, "4800".
const QStringList BaudRates{"4800", "9600", "19200", "38400", "57600", "115200"};

QWidget* section(const QString& title, const LayoutItem& content)
{
    return makePanel({}, makeColumn({makeLabel({}, title, Look::Heading), content}, Spacing / 2));
}

/// Selects the entry with that text, or the first when there is none.
void selectOrFirst(QComboBox* combo, const QString& text)
{
    // A match at 3 selects 3, no match in a filled list selects 0, and an empty list stays at -1.
    // Just the box changes; the record keeps the saved name until the user chooses an entry or
    // prints a test page.
    combo->setCurrentIndex(std::max(combo->findText(text), combo->count() > 0 ? 0 : -1));
}

void setChecked(QRadioButton* radio, bool checked)
{
    // An exclusive group does not let its ticked radio be unticked, so exclusivity is lifted for
    // the change. The pairs for modified receipts need this, as both radios may have to be off.
    QButtonGroup* group = radio->group();
    if (group)
        group->setExclusive(false);
    radio->setChecked(checked);
    if (group)
        group->setExclusive(true);
}

// proc_Prt_Out_Save joins four of these and load reads them back one character at a time, so a
// flag has to be exactly one character long.
QString flag(const QCheckBox* box)
{
    return PrinterFlag::of(box->isChecked());
}

} // namespace

TFRM_PRINT_SET::TFRM_PRINT_SET(int tag, printing::PrinterPort& port, QWidget* parent)
    : QFrame(parent)
    , m_tag(tag)
    , m_port(port)
    , CCB_USE(makeCheckBox("CCB_USE", "사용"))
    , CRB_SERIAL(makeRadio("CRB_SERIAL", "Serial"))
    , CRB_ETHERNET(makeRadio("CRB_ETHERNET", "Ethernet"))
    , CRB_USB(makeRadio("CRB_USB", "USB"))
    , CRB_LPT(makeRadio("CRB_LPT", "LPT"))
    , CCB_COM_PORT(makeCombo("CCB_COM_PORT"))
    , CCB_COM_RATE(makeCombo("CCB_COM_RATE", BaudRates))
    , CTE_IP(makeEdit("CTE_IP", {.placeholder = "192.168.0.100", .maxLength = 100}))
    , CCE_PORT(makeSpinBox("CCE_PORT", 0, 65535))
    , CCB_USB(makeCombo("CCB_USB"))
    , CCB_LPT(makeCombo("CCB_LPT"))
    , CRB_Epson(makeRadio("CRB_Epson", "Epson"))
    , CRB_SynCrown(makeRadio("CRB_SynCrown", "SynCrown"))
    , CRB_AUTO(makeRadio("CRB_AUTO", "자동"))
    , CRB_MANUAL(makeRadio("CRB_MANUAL", "수동"))
    , CCB_BM_NO_PRINT(makeCheckBox("CCB_BM_NO_PRINT", "배민앱출력안함"))
    , CCB_ST1001(makeCheckBox("CCB_ST1001", "접수"))
    , CCB_ST2001(makeCheckBox("CCB_ST2001", "요청"))
    , CCB_ST1005(makeCheckBox("CCB_ST1005", "수정"))
    , CCB_ST4001(makeCheckBox("CCB_ST4001", "완료"))
    , CRB_MOD_ALL(makeRadio("CRB_MOD_ALL", "전체"))
    , CRB_MOD_GOODS(makeRadio("CRB_MOD_GOODS", "상품수정"))
    , CCB_TST1001(makeCheckBox("CCB_TST1001", "접수"))
    , CCB_TST2001(makeCheckBox("CCB_TST2001", "요청"))
    , CCB_TST1005(makeCheckBox("CCB_TST1005", "수정"))
    , CCB_TST4001(makeCheckBox("CCB_TST4001", "완료"))
    , CRB_TMOD_ALL(makeRadio("CRB_TMOD_ALL", "전체"))
    , CRB_TMOD_GOODS(makeRadio("CRB_TMOD_GOODS", "상품수정"))
    , CCB_CUST(makeCheckBox("CCB_CUST", "고객용"))
    , CCB_STORE(makeCheckBox("CCB_STORE", "매장용"))
    , CCB_KITCHEN(makeCheckBox("CCB_KITCHEN", "주방상품전체"))
    , CCB_KITCHEN_GOOD(makeCheckBox("CCB_KITCHEN_GOOD", "주방상품별"))
    , CCB_ST_ADDR(makeCheckBox("CCB_ST_ADDR", "사업자주소"))
    , CCB_ST_BIZNAME(makeCheckBox("CCB_ST_BIZNAME", "사업자명"))
    , CCB_ST_BIZNO(makeCheckBox("CCB_ST_BIZNO", "사업자번호"))
    , CCB_ST_CEONAME(makeCheckBox("CCB_ST_CEONAME", "대표자명"))
    , CCB_GOOD_BIG(makeCheckBox("CCB_GOOD_BIG", "상품폰트크게"))
    , CCB_MEMO_BIG(makeCheckBox("CCB_MEMO_BIG", "메모폰트크게"))
    , cbGoodsGroup(makeCodeCombo("cbGoodsGroup"))
    , CBT_CU_TEL(makeButton("CBT_CU_TEL", "테스트", Look::Secondary, "printer"))
{
    // The tag counts from 0, while names, titles and the printer port count from 1: tag 0 becomes
    // FRM_PRINT_SET1.
    setObjectName(QString("FRM_PRINT_SET%1").arg(tag + 1));
    // load fills in just the fields of the saved connection kind, so these starting values are
    // what the other kinds show.
    CCB_COM_RATE->setCurrentText("9600");
    CTE_IP->setText("192.168.0.100");
    CCE_PORT->setValue(NetworkPrinterPort);
    CCE_PORT->setGroupSeparatorShown(false);
    layOut();
    connectControls();
}

// The record is looked up by tag at each use instead of being kept as a pointer, and at() refuses
// a tag outside the table.
TPRINT_SET& TFRM_PRINT_SET::printer() const
{
    return PRINT_SET.at(static_cast<std::size_t>(m_tag));
}

void TFRM_PRINT_SET::layOut()
{
    // Radios under the same parent exclude one another by default. A group for each question keeps
    // them independent wherever they are placed, and setChecked needs the group to lift the
    // exclusivity.
    const auto group = [this](std::initializer_list<QAbstractButton*> buttons) {
        auto* radios = new QButtonGroup(this);
        for (QAbstractButton* button : buttons)
            radios->addButton(button);
    };
    group({CRB_SERIAL, CRB_ETHERNET, CRB_USB, CRB_LPT});
    group({CRB_Epson, CRB_SynCrown});
    group({CRB_AUTO, CRB_MANUAL});
    group({CRB_MOD_ALL, CRB_MOD_GOODS});
    group({CRB_TMOD_ALL, CRB_TMOD_GOODS});

    // The four connection panels share one column, and showConnection leaves visible the one that
    // fits the chosen kind.
    m_serialGroup = makePanel("grpSerial", makeForm({{"PORT", CCB_COM_PORT}, {"속도", CCB_COM_RATE}}));
    m_ethernetGroup = makePanel("grpEthernet", makeForm({{"IP", CTE_IP}, {"Port", CCE_PORT}}));
    m_usbGroup = makePanel("grpUsb", makeForm({{"USB", CCB_USB}}));
    m_lptGroup = makePanel("grpLpt", makeForm({{"LPT", CCB_LPT}}));
    // The pair sits in a panel of its own so that it can be shown and hidden together with the
    // "수정" box.
    m_modifyChoices = makePanel({}, makeRow({CRB_MOD_ALL, CRB_MOD_GOODS, Stretch{}}));
    m_takeoutModifyChoices = makePanel({}, makeRow({CRB_TMOD_ALL, CRB_TMOD_GOODS, Stretch{}}));

    QWidget* connection = section("연결방식", makeRow({CRB_SERIAL, CRB_ETHERNET, CRB_USB, CRB_LPT, Stretch{}}));
    QWidget* kind = section("구분", makeRow({CRB_Epson, CRB_SynCrown, Stretch{}}));
    QWidget* printMode = section("영수증출력", makeRow({CRB_AUTO, CRB_MANUAL, CCB_BM_NO_PRINT, Stretch{}}));
    QWidget* delivery =
        section("배달출력",
                makeColumn({makeRow({CCB_ST1001, CCB_ST2001, CCB_ST1005, CCB_ST4001, Stretch{}}), m_modifyChoices}));
    QWidget* takeout = section(
        "TakeOut출력",
        makeColumn({makeRow({CCB_TST1001, CCB_TST2001, CCB_TST1005, CCB_TST4001, Stretch{}}), m_takeoutModifyChoices}));
    QWidget* copies = section("영수증선택", makeTiles(2, {CCB_CUST, CCB_STORE, CCB_KITCHEN, CCB_KITCHEN_GOOD}));
    QWidget* items =
        section("출력항목",
                makeTiles(3, {CCB_ST_ADDR, CCB_ST_BIZNAME, CCB_ST_BIZNO, CCB_ST_CEONAME, CCB_GOOD_BIG, CCB_MEMO_BIG}));
    QWidget* goodsGroup = section("그룹상품", cbGoodsGroup);
    QWidget* options = makePanel(
        {}, makeRow({grow(makeColumn({printMode, delivery, takeout})), grow(makeColumn({copies, items, goodsGroup}))}));
    // These are disabled while the printer is not in use. CCB_USE is left out, or the user could
    // not switch the printer on again.
    m_usedOnly = {connection, m_serialGroup, m_ethernetGroup, m_usbGroup, m_lptGroup, options, kind, CBT_CU_TEL};

    const auto left = makeColumn({connection, m_serialGroup, m_ethernetGroup, m_usbGroup, m_lptGroup, kind,
                                  makeButtonRow({Stretch{}, CBT_CU_TEL}), Stretch{}});
    fill(this, makeCard(QString("프린터기%1").arg(m_tag + 1),
                        makeRow({withWidth(makePanel({}, left), 320), grow(options)}), {CCB_USE}));
}

void TFRM_PRINT_SET::connectControls()
{
    onClick(CCB_USE, this, &TFRM_PRINT_SET::CCB_USEClick);
    const std::pair<QRadioButton*, int> kinds[] = {
        {CRB_SERIAL, Serial}, {CRB_ETHERNET, Ethernet}, {CRB_USB, Usb}, {CRB_LPT, Lpt}};
    for (const auto& [radio, kind] : kinds)
        onClick(radio, this, [this, kind] { connectionChosen(kind); });

    // The serial port, the USB printer and the LPT printer all go into PRTNAME, as does the IP
    // address below. Only one of them is held at a time.
    const auto storeName = [this](QComboBox* combo) {
        connectGuarded(combo, &QComboBox::activated, this, combo->objectName() + "Click",
                       [this, combo] { session::setOption(printer().PRTNAME, combo->currentText()); });
    };
    storeName(CCB_COM_PORT);
    storeName(CCB_USB);
    storeName(CCB_LPT);
    // RATE holds the baud rate for a serial printer and the port number for an Ethernet one, for
    // example "9600" or "9100".
    connectGuarded(CCB_COM_RATE, &QComboBox::activated, this, "CCB_COM_RATEClick",
                   [this] { session::setOption(printer().RATE, CCB_COM_RATE->currentText()); });
    // editingFinished comes on Enter or when the field loses the focus, so a half-typed address is
    // not written at each key.
    connectGuarded(CTE_IP, &TextEdit::editingFinished, this, "CTE_IPExit",
                   [this] { session::setOption(printer().PRTNAME, CTE_IP->text()); });
    connectGuarded(CCE_PORT, &QSpinBox::editingFinished, this, "CCE_PORTExit",
                   [this] { session::setOption(printer().RATE, QString::number(CCE_PORT->value())); });

    // load shows SynCrown for 1 and Epson for any other value.
    onClick(CRB_Epson, this, [this] { session::setOption(printer().IGUBUN, 0); });
    onClick(CRB_SynCrown, this, [this] { session::setOption(printer().IGUBUN, 1); });
    onClick(CRB_AUTO, this, [this] { printModeChosen(false); });
    onClick(CRB_MANUAL, this, [this] { printModeChosen(true); });

    // Takes a pointer to member, so the record is looked up when the box is clicked. The two "수정"
    // boxes and the four receipt boxes are not bound here because their clicks do more than write
    // one flag.
    const auto bindFlag = [this](QCheckBox* box, auto member) {
        onClick(box, this, [this, box, member] { session::setOption(printer().*member, flag(box)); });
    };
    bindFlag(CCB_BM_NO_PRINT, &TPRINT_SET::BM_NO_PRT);
    bindFlag(CCB_ST1001, &TPRINT_SET::PRT_ST_1001);
    bindFlag(CCB_ST2001, &TPRINT_SET::PRT_ST_2001);
    bindFlag(CCB_ST4001, &TPRINT_SET::PRT_ST_4001);
    bindFlag(CCB_TST1001, &TPRINT_SET::TPRT_ST_1001);
    bindFlag(CCB_TST2001, &TPRINT_SET::TPRT_ST_2001);
    bindFlag(CCB_TST4001, &TPRINT_SET::TPRT_ST_4001);
    bindFlag(CCB_ST_ADDR, &TPRINT_SET::PRT_OUT_ST_ADDR);
    bindFlag(CCB_ST_BIZNAME, &TPRINT_SET::BIZNAME);
    bindFlag(CCB_ST_BIZNO, &TPRINT_SET::BIZNO);
    bindFlag(CCB_ST_CEONAME, &TPRINT_SET::CEONAME);
    bindFlag(CCB_GOOD_BIG, &TPRINT_SET::GOODS_BIG);
    bindFlag(CCB_MEMO_BIG, &TPRINT_SET::MEMO_BIG);

    onClick(CCB_ST1005, this,
            [this] { modifyBoxClicked(CCB_ST1005, m_modifyChoices, CRB_MOD_ALL, CRB_MOD_GOODS, false); });
    onClick(CCB_TST1005, this,
            [this] { modifyBoxClicked(CCB_TST1005, m_takeoutModifyChoices, CRB_TMOD_ALL, CRB_TMOD_GOODS, true); });
    onClick(CRB_MOD_ALL, this, [this] { session::setOption(printer().PRT_ST_1002_1, ModifiedReceipts::Every); });
    onClick(CRB_MOD_GOODS, this,
            [this] { session::setOption(printer().PRT_ST_1002_1, ModifiedReceipts::ChangedGoodsOnly); });
    onClick(CRB_TMOD_ALL, this, [this] { session::setOption(printer().TPRT_ST_1002_1, ModifiedReceipts::Every); });
    onClick(CRB_TMOD_GOODS, this,
            [this] { session::setOption(printer().TPRT_ST_1002_1, ModifiedReceipts::ChangedGoodsOnly); });

    // The four boxes share the field PRT_OUT, so a click on one of them writes the state of all
    // four.
    for (QCheckBox* box : {CCB_CUST, CCB_STORE, CCB_KITCHEN, CCB_KITCHEN_GOOD})
        onClick(box, this, &TFRM_PRINT_SET::proc_Prt_Out_Save);
    connectGuarded(cbGoodsGroup, &QComboBox::activated, this, "cbGoodsGroupClick",
                   [this] { session::setOption(printer().PRT_GRP, cbGoodsGroup->value().left(MaxGroupCode)); });

    onClick(CBT_CU_TEL, this, &TFRM_PRINT_SET::CBT_CU_TELClick);
    connectGuarded(&Timer1, &platform::Timer::timeout, this, "printTestPage", &TFRM_PRINT_SET::printTestPage);
}

void TFRM_PRINT_SET::load(const QStringList& serialPorts, const QStringList& systemPrinters)
{
    TPRINT_SET& settings = printer();
    CCB_COM_PORT->clear();
    CCB_COM_PORT->addItems(serialPorts);
    FillGoodsGroupCombo(cbGoodsGroup, settings.PRT_GRP);
    for (QComboBox* combo : {CCB_USB, CCB_LPT}) {
        combo->clear();
        combo->addItems(systemPrinters);
    }

    CCB_USE->setChecked(settings.USE_YN);
    // Passing false enables or disables the controls without resetting the print events to their
    // starting values, which would overwrite the saved ones.
    useBoxChanged(false);
    setChecked(settings.IGUBUN == 1 ? CRB_SynCrown : CRB_Epson, true);

    // A value beyond either end is shown as the nearest kind, while the record keeps it. The
    // result also indexes the array below, so the constants have to run from 0 to 3 in the order
    // Serial, Ethernet, Usb, Lpt.
    const int kind = std::clamp(settings.ITYPE, static_cast<int>(Serial), static_cast<int>(Lpt));
    setChecked(std::array{CRB_SERIAL, CRB_ETHERNET, CRB_USB, CRB_LPT}[kind], true);
    showConnection(kind);
    if (kind == Ethernet) {
        CTE_IP->setText(settings.PRTNAME);
        CCE_PORT->setValue(toInt(settings.RATE, NetworkPrinterPort));
    } else if (kind == Usb || kind == Lpt) {
        selectOrFirst(kind == Usb ? CCB_USB : CCB_LPT, settings.PRTNAME);
    } else {
        selectOrFirst(CCB_COM_PORT, settings.PRTNAME);
        selectOrFirst(CCB_COM_RATE, settings.RATE);
    }

    const bool manual = settings.PRT_TYPE == PrintMode::Manual;
    setChecked(manual ? CRB_MANUAL : CRB_AUTO, true);
    CCB_BM_NO_PRINT->setChecked(PrinterFlag::isOn(settings.BM_NO_PRT));
    // Takes the same path as a click, so it also stores the mode: a saved value other than Manual
    // is written back as Automatic. It has to follow the line that ticks CCB_BM_NO_PRINT, because
    // manual mode clears that box again.
    printModeChosen(manual);

    const auto show = [](QCheckBox* box, const QString& value) { box->setChecked(PrinterFlag::isOn(value)); };
    show(CCB_ST1001, settings.PRT_ST_1001);
    show(CCB_ST2001, settings.PRT_ST_2001);
    show(CCB_ST1005, settings.PRT_ST_1002);
    show(CCB_ST4001, settings.PRT_ST_4001);
    // If the saved value is neither of the two kinds, both radios end up off.
    setChecked(CRB_MOD_ALL, settings.PRT_ST_1002_1 == ModifiedReceipts::Every);
    setChecked(CRB_MOD_GOODS, settings.PRT_ST_1002_1 == ModifiedReceipts::ChangedGoodsOnly);
    m_modifyChoices->setVisible(CCB_ST1005->isChecked());
    show(CCB_TST1001, settings.TPRT_ST_1001);
    show(CCB_TST2001, settings.TPRT_ST_2001);
    show(CCB_TST1005, settings.TPRT_ST_1002);
    show(CCB_TST4001, settings.TPRT_ST_4001);
    setChecked(CRB_TMOD_ALL, settings.TPRT_ST_1002_1 == ModifiedReceipts::Every);
    setChecked(CRB_TMOD_GOODS, settings.TPRT_ST_1002_1 == ModifiedReceipts::ChangedGoodsOnly);
    m_takeoutModifyChoices->setVisible(CCB_TST1005->isChecked());

    // This has to come before the copies are read below, so that a printer without a saved choice
    // starts with the standard receipts ticked.
    if (settings.PRT_OUT.isEmpty())
        session::setOption(settings.PRT_OUT, StandardCopies);
    const QString copies = settings.PRT_OUT;
    // Each box takes the character at its own position: "0110" hands out "0", "1", "1" and "0".
    // Past the end of a shorter string, mid gives an empty one.
    for (int index = 0; const auto box : {CCB_CUST, CCB_STORE, CCB_KITCHEN, CCB_KITCHEN_GOOD})
        box->setChecked(PrinterFlag::isOn(copies.mid(index++, 1)));

    show(CCB_ST_ADDR, settings.PRT_OUT_ST_ADDR);
    show(CCB_GOOD_BIG, settings.GOODS_BIG);
    show(CCB_MEMO_BIG, settings.MEMO_BIG);
    show(CCB_ST_BIZNAME, settings.BIZNAME);
    show(CCB_ST_CEONAME, settings.CEONAME);
    show(CCB_ST_BIZNO, settings.BIZNO);
}

void TFRM_PRINT_SET::CCB_USEClick()
{
    useBoxChanged(true);
}

// Called by load with false and by the user's click with true. Both set which controls are
// enabled, but only a click saves the option and, when it switches the printer on, sets the
// starting events.
void TFRM_PRINT_SET::useBoxChanged(bool byUser)
{
    const bool used = CCB_USE->isChecked();
    for (QWidget* widget : std::as_const(m_usedOnly))
        widget->setEnabled(used);
    if (!byUser) {
        printer().USE_YN = used;
        return;
    }
    session::setOption(printer().USE_YN, used);
    if (!used)
        return;
    // A printer newly taken into use starts with the usual events, each written through its own control.
    const std::pair<QCheckBox*, bool> events[] = {{CCB_ST1001, true},   {CCB_ST2001, false},  {CCB_ST1005, false},
                                                  {CCB_ST4001, false},  {CCB_TST1001, false}, {CCB_TST2001, true},
                                                  {CCB_TST1005, false}, {CCB_TST4001, false}};
    // setChecked emits no clicked signal, so it is emitted by hand to run the handler that stores
    // the flag. The tick has to come first, because the handlers read the box. Afterwards
    // CCB_ST1001 and CCB_TST2001 are on, the other six are off, and both panels of modify choices
    // are hidden.
    for (const auto& [box, ticked] : events) {
        box->setChecked(ticked);
        emit box->clicked(ticked);
    }
}

void TFRM_PRINT_SET::showConnection(int kind)
{
    m_serialGroup->setVisible(kind == Serial);
    m_ethernetGroup->setVisible(kind == Ethernet);
    m_usbGroup->setVisible(kind == Usb);
    m_lptGroup->setVisible(kind == Lpt);
}

void TFRM_PRINT_SET::connectionChosen(int kind)
{
    showConnection(kind);
    // A new Ethernet connection starts with an empty address and the usual port. Setting them by
    // code emits no editingFinished, so PRTNAME and RATE follow when the user leaves the fields or
    // prints a test page.
    if (kind == Ethernet) {
        CTE_IP->clear();
        CCE_PORT->setValue(NetworkPrinterPort);
    }
    session::setOption(printer().ITYPE, kind);
}

void TFRM_PRINT_SET::printModeChosen(bool manual)
{
    session::setOption(printer().PRT_TYPE, manual ? PrintMode::Manual : PrintMode::Automatic);
    CCB_BM_NO_PRINT->setVisible(!manual);
    // The option belongs to automatic printing, so manual mode clears it in the box and in the
    // record as well as hiding it. Going back to automatic shows it again, unticked.
    if (manual) {
        CCB_BM_NO_PRINT->setChecked(false);
        session::setOption(printer().BM_NO_PRT, PrinterFlag::Off);
    }
}

// Serves delivery and takeout alike; takeout selects which pair of fields is read and written, and
// the caller passes the matching controls.
void TFRM_PRINT_SET::modifyBoxClicked(QCheckBox* box, QWidget* choices, QRadioButton* all, QRadioButton* goods,
                                      bool takeout)
{
    TPRINT_SET& settings = printer();
    session::setOption(takeout ? settings.TPRT_ST_1002 : settings.PRT_ST_1002, flag(box));
    choices->setVisible(box->isChecked());
    // Unticking the box leaves the stored kind alone, so ticking it again brings back the earlier
    // choice from the record.
    if (box->isChecked()) {
        const QString kind = takeout ? settings.TPRT_ST_1002_1 : settings.PRT_ST_1002_1;
        setChecked(all, kind == ModifiedReceipts::Every);
        setChecked(goods, kind == ModifiedReceipts::ChangedGoodsOnly);
    }
}

void TFRM_PRINT_SET::proc_Prt_Out_Save()
{
    // The order of the flags has to match the order in which load hands them out; swapping two
    // here would tick the wrong boxes at the next start.
    session::setOption(printer().PRT_OUT,
                       flag(CCB_CUST) + flag(CCB_STORE) + flag(CCB_KITCHEN) + flag(CCB_KITCHEN_GOOD));
}

void TFRM_PRINT_SET::CBT_CU_TELClick()
{
    TPRINT_SET& settings = printer();
    // The record can differ from the screen, for instance when a list fell back to its first entry
    // because the saved name was missing. Copying the visible values makes the test use what the
    // user sees. USB and LPT leave RATE as it was.
    switch (settings.ITYPE) {
    case Serial:
        settings.PRTNAME = CCB_COM_PORT->currentText();
        settings.RATE = CCB_COM_RATE->currentText();
        break;
    case Ethernet:
        settings.PRTNAME = CTE_IP->text();
        settings.RATE = QString::number(CCE_PORT->value());
        break;
    case Usb:
        settings.PRTNAME = CCB_USB->currentText();
        break;
    case Lpt:
        settings.PRTNAME = CCB_LPT->currentText();
        break;
    default:
        break;
    }
    // The port is reopened with the new values before anything is printed, and this happens even
    // if the save below fails.
    m_port.reopen(settings, m_tag + 1);

    settings.PRT_TYPE = CRB_AUTO->isChecked() ? PrintMode::Automatic : PrintMode::Manual;
    settings.PRT_ST_1001 = flag(CCB_ST1001);
    settings.PRT_ST_1002 = flag(CCB_ST1005);
    settings.PRT_OUT = flag(CCB_CUST) + flag(CCB_STORE) + flag(CCB_KITCHEN) + flag(CCB_KITCHEN_GOOD);
    // These fields were assigned directly, so this one call stores them together. ITYPE is not
    // among them because connectionChosen writes it as soon as a kind is picked. After a failed
    // save no test page is printed.
    if (!session::saveSettings(settings.RATE, settings.PRTNAME, settings.PRT_TYPE, settings.IGUBUN,
                               settings.PRT_ST_1001, settings.PRT_ST_1002, settings.PRT_OUT))
        return;
    Timer1.start();
}

void TFRM_PRINT_SET::printTestPage()
{
    // Stopping the timer first means that one press of the button prints one page.
    Timer1.stop();
    // The record is read when the timer fires, so a setting changed since the press already counts
    // for the test page.
    m_port.printTest(printer(), m_tag + 1);
    printer().USE_YN = true;
}
