/*
 * Keeps a list of tickable grid columns in step with one section of the settings file and tells
 * the grids what to show. Loading asks m_captions for the columns and then ticks those the file
 * hides; a tick by the user rewrites the section from the whole list and announces the state of
 * each named column. The stored value is the reverse of the tick: "0" is a ticked, hidden column
 * and "1" a shown one.
 */
#include "callerid_messages_printing/settings/ColumnChoice.h"

#include "core/Guard.h"
#include "core/Installation.h"
#include "core/Log.h"
#include "core/MessageBox.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QEvent>
#include <QListWidget>
#include <QSignalBlocker>

namespace config {
namespace {

const QString ColumnSection = "ORD_COLUMN";

} // namespace

ColumnChoice::ColumnChoice(Captions captions, QWidget* parent)
    : QWidget(parent)
    , m_captions(std::move(captions))
    , CHK_ORD_GRID(makeNamed<QListWidget>("CHK_ORD_GRID"))
{
    CHK_ORD_GRID->setMinimumHeight(160);
    CHK_ORD_GRID->installEventFilter(this);
    fill(this, CHK_ORD_GRID);
    connectGuarded(CHK_ORD_GRID, &QListWidget::itemChanged, this, "CHK_ORD_GRIDClickCheck",
                   &ColumnChoice::CHK_ORD_GRIDClickCheck);
}

void ColumnChoice::proc_Ord_Grid_Load()
{
    // Without the blocker, the first change to an item would run CHK_ORD_GRIDClickCheck, which
    // erases the section before it has been read below.
    const QSignalBlocker quiet(CHK_ORD_GRID);
    CHK_ORD_GRID->clear();
    for (const QString& caption : m_captions()) {
        auto* item = new QListWidgetItem(caption, CHK_ORD_GRID);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    for (const auto& [key, value] : ENV_INI->entries(ColumnSection)) {
        if (value != u"0")
            continue;
        // Qt::MatchFixedString ignores case. A key whose column is no longer listed matches
        // nothing, and it disappears from the file at the next tick.
        for (QListWidgetItem* item : CHK_ORD_GRID->findItems(key, Qt::MatchFixedString))
            item->setCheckState(Qt::Checked);
    }
}

void ColumnChoice::CHK_ORD_GRIDClickCheck()
{
    platform::IniFile::Batch batch(*ENV_INI);
    ENV_INI->eraseSection(ColumnSection);
    for (int row = 0; row < CHK_ORD_GRID->count(); ++row) {
        const QListWidgetItem* item = CHK_ORD_GRID->item(row);
        if (!item->text().isEmpty())
            ENV_INI->writeString(ColumnSection, item->text(), item->checkState() == Qt::Checked ? "0" : "1");
    }
    // A failed write is logged and shown, but the signals below still go out, so the grids follow
    // the ticks on screen.
    if (!batch.commit()) {
        WriteLog("CHK_ORD_GRIDClickCheck Err " + ENV_INI->path());
        ShowMsgBox("저장에 실패하였습니다.\r\n" + ENV_INI->path(), MsgKind::Error);
    }
    // The grids follow the whole list, so a column that a layout showed against the list is hidden again.
    for (int row = 0; row < CHK_ORD_GRID->count(); ++row) {
        const QListWidgetItem* item = CHK_ORD_GRID->item(row);
        if (!item->text().isEmpty())
            emit columnShown(item->text(), item->checkState() != Qt::Checked);
    }
}

bool ColumnChoice::eventFilter(QObject* watched, QEvent* event)
{
    // Focus events go to the list and not to this widget, hence the filter. Qt also sends FocusOut
    // when the whole window loses the focus, so choiceLeft can come without a move to another
    // control.
    if (watched == CHK_ORD_GRID && event->type() == QEvent::FocusOut)
        guarded("CHK_ORD_GRIDExit", [this] { emit choiceLeft(); });
    return QWidget::eventFilter(watched, event);
}

} // namespace config
