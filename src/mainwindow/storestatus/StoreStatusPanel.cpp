#include "mainwindow/storestatus/StoreStatusPanel.h"

#include "core/Guard.h"
#include "core/fillers/ComboFillers.h"
#include "core/text/Language.h"
#include "core/text/Strings.h"
#include "core/ugnl.h"
#include "platform/Clock.h"
#include "session/Settings.h"
#include "widgets/Layouts.h"

#include <QApplication>
#include <QHash>
#include <QPainter>

namespace shell {
namespace {

constexpr int RefreshSeconds = 10;
constexpr QColor DisconnectedGrey(0xD8, 0xD8, 0xD8);
constexpr QSize DayLetterSize(20, 20);

/// The seven day letters: blue on a business day, else bold red.
QPixmap drawWeekdays(const QString& businessDays)
{
    const qreal scale = qApp->devicePixelRatio();
    QPixmap picture(QSize(DayLetterSize.width() * LAN_WEEK.size(), DayLetterSize.height()) * scale);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);

    QPainter painter(&picture);
    QFont font = QApplication::font();
    QRect cell({}, DayLetterSize);
    for (const QChar day : LAN_WEEK) {
        const bool isOpen = businessDays.trimmed().isEmpty() || businessDays.contains(day);
        font.setBold(!isOpen);
        painter.setFont(font);
        painter.setPen(Theme::color(isOpen ? Theme::Color::Accent : Theme::Color::Danger));
        painter.drawText(cell, Qt::AlignCenter, day);
        cell.translate(cell.width(), 0);
    }
    return picture;
}

Grid<StoreStatus>::Columns storeColumns()
{
    using enum ColumnKind;
    const auto weekdays = [pictures = std::make_shared<QHash<QString, QPixmap>>()](const StoreStatus& line) {
        QPixmap& picture = (*pictures)[line.weekdays];
        if (picture.isNull())
            picture = drawWeekdays(line.weekdays);
        return picture;
    };
    const auto status = [](const StoreStatus& line) {
        return ST_STATUS_NAME.value(toInt(line.status, -1), line.status);
    };
    const auto count = [](const QString& name, const QString& caption, int width) {
        return GridColumn{
            .name = name, .caption = caption, .kind = Amount, .width = width, .summary = ColumnSummary::Sum};
    };
    const auto centred = [](const QString& name, const QString& caption, int width) {
        return GridColumn{.name = name, .caption = caption, .width = width, .alignment = Qt::AlignCenter};
    };
    return {
        {{.name = "CTV_STLIST_VIEW_ST_NM", .caption = "가맹점명", .width = 150, .frozen = FrozenEdge::Left},
         &StoreStatus::name},
        {centred("CTV_STLIST_VIEW_ST_CD", "가맹점코드", 80), &StoreStatus::code},
        {centred("CTV_STLIST_VIEW_TEL", "연락처", 108), &StoreStatus::phone},
        {{.name = "CTV_STLIST_VIEW_VBANK", .caption = "가상계좌", .width = 176}, &StoreStatus::account},
        {centred("CTV_STLIST_VIEW_ST_TYPE", "메인(종속)", 78), &StoreStatus::kind},
        {{.name = "CTV_STLIST_VIEW_PAY", .caption = "베스토페이", .kind = Amount, .width = 82}, &StoreStatus::cash},
        {{.name = "CTV_STLIST_VIEW_CASH_OSDT", .caption = "미차감", .kind = Amount, .width = 62},
         &StoreStatus::outstanding},
        {count("CTV_STLIST_VIEW_CNT1", "접수,요청", 70), &StoreStatus::waiting},
        {count("CTV_STLIST_VIEW_CNT2", "배차,출발", 70), &StoreStatus::underway},
        {count("CTV_STLIST_VIEW_CNT3", "완료", 50), &StoreStatus::completed},
        {count("CTV_STLIST_VIEW_CNTS", "합계", 50), &StoreStatus::total},
        {centred("CTV_STLIST_VIEW_STATUS", "가맹점상태", 80), status},
        {centred("CTV_STLIST_VIEW_WK_TM", "영업시간", 96), &StoreStatus::hours},
        {{.name = "CTV_STLIST_VIEW_WK_DAY", .caption = "영업요일", .kind = Picture, .width = 156}, weekdays},
        {centred("CTV_STLIST_VIEW_EX_ADD", "눈/비할증", 74), &StoreStatus::surcharge},
        {{.name = "CTV_STLIST_VIEW_CONN_YN",
          .caption = "접속",
          .width = 60,
          .frozen = FrozenEdge::Right,
          .alignment = Qt::AlignCenter},
         &StoreStatus::connection},
    };
}

CellStyle styleOf(const StoreStatus& line)
{
    return {.background = line.connection == StoreConnected ? Theme::color(Theme::Color::Panel) : DisconnectedGrey,
            .foreground = Theme::color(toInt(line.status, 1) == 1 ? Theme::Color::Text : Theme::Color::Danger)};
}

} // namespace

StoreStatusPanel::StoreStatusPanel(QWidget* parent)
    : QWidget(parent)
    , CTV_STLIST_VIEW(makeNamed<Grid<StoreStatus>>("CTV_STLIST_VIEW", storeColumns()))
{
    setObjectName("atStoreStatus");
    CTV_STLIST_VIEW->setKey(&StoreStatus::code);
    CTV_STLIST_VIEW->setRowStyle(styleOf);

    QLayout* tools = makeRow({
        withWidth(cbStStatusBR, 160),
        withWidth(CTE_ST_NAME2, 180),
        m_search,
        lbStoreStatusRefresh,
        Stretch{},
        makeColumnSwitch("chkStatusTel", "연락처", session::VIEW_SET.MainStatusTel, {"CTV_STLIST_VIEW_TEL"}),
        makeColumnSwitch("chkStatusAccount", "가상계좌", session::VIEW_SET.MainStatusAccount,
                         {"CTV_STLIST_VIEW_VBANK"}),
        makeColumnSwitch("chkStatusWkDay", "영업시간/요일", session::VIEW_SET.MainStatusWkDay,
                         {"CTV_STLIST_VIEW_WK_TM", "CTV_STLIST_VIEW_WK_DAY"}),
    });
    fill(this, makeColumn({tools, grow(CTV_STLIST_VIEW)}));

    connectGuarded(cbStStatusBR, &CodeCombo::valueEdited, this, "cbStStatusBRPropertiesChange",
                   &StoreStatusPanel::cbStStatusBRPropertiesChange);
    connect(cbStStatusBR, &Combo::opened, this, [this] { FB_STORE_STATUS_ST_POP = true; });
    connect(cbStStatusBR, &Combo::closed, this, [this] { FB_STORE_STATUS_ST_POP = false; });
    connect(CTE_ST_NAME2, &QLineEdit::returnPressed, m_search, &QPushButton::click);
    onClick(m_search, this, &StoreStatusPanel::refresh);
}

void StoreStatusPanel::reload()
{
    const QString chosen = cbStStatusBR->value();
    const QString type = USER_INFO.userType();
    if (type == UserType::HeadOffice || type == UserType::Branch)
        FillBranchCombo(cbStStatusBR, USER_INFO.HD);
    else if (type == UserType::Operator)
        FillBranchCombo(cbStStatusBR);
    if (cbStStatusBR->hasValue(chosen))
        cbStStatusBR->setValue(chosen);
    cbStStatusBRPropertiesChange();
}

void StoreStatusPanel::refresh()
{
    m_secondsSinceRefresh = 0;
    lbStoreStatusRefresh->setText("정보업데이트중");
    proc_StoreStatusTreeFilter(CTE_ST_NAME2->text());
    proc_StoreStatusCheckCount();
}

void StoreStatusPanel::countDown()
{
    m_secondsSinceRefresh = (m_secondsSinceRefresh + 1) % RefreshSeconds;
    if (m_secondsSinceRefresh != 0)
        lbStoreStatusRefresh->setText(QString("%1초").arg(RefreshSeconds - m_secondsSinceRefresh));
    else if (!FB_STORE_STATUS_ST_POP)
        refresh();
}

void StoreStatusPanel::proc_StoreStatusCheckCount()
{
    const QTime now = platform::now().time();
    const GridView::Update update(*CTV_STLIST_VIEW);
    for (int record = 0; record < CTV_STLIST_VIEW->recordCount(); ++record) {
        if (TST_LIST* store = ST_LIST.find(CTV_STLIST_VIEW->record(record).code))
            CTV_STLIST_VIEW->modify(record, [&](StoreStatus& line) { recount(line, *store, now); });
    }
}

void StoreStatusPanel::cbStStatusBRPropertiesChange()
{
    CTV_STLIST_VIEW->setRecords(storesOfBranch(cbStStatusBR->value()));
    refresh();
}

void StoreStatusPanel::proc_StoreStatusTreeFilter(const QString& searchText)
{
    CTV_STLIST_VIEW->setFilter(GridFilter::contains("CTV_STLIST_VIEW_ST_NM", searchText.trimmed()));
}

QCheckBox* StoreStatusPanel::makeColumnSwitch(const QString& name, const QString& caption, bool& option,
                                              const QStringList& columns)
{
    const auto showColumns = [this, columns](bool shown) {
        for (const QString& column : columns)
            CTV_STLIST_VIEW->setColumnVisible(column, shown);
    };
    QCheckBox* box = makeCheckBox(name, caption);
    box->setChecked(option);
    showColumns(box->isChecked());
    connectGuarded(box, &QCheckBox::toggled, this, name + "PropertiesChange", [showColumns, &option](bool checked) {
        showColumns(checked);
        session::setOption(option, checked);
    });
    return box;
}

} // namespace shell
