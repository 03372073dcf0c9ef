/*
 * Puts a grid together from a model, a table, an input handler and an optional find panel, and is
 * the face that they show to the program. Calls go down to the part that holds the state, mostly
 * the model, after resolve() has turned a column's id into its index. What the user does comes
 * back up through the signals joined in forwardSignals(). The view itself keeps no record data and
 * draws only the frame and the background behind its children.
 */
#include "widgets/grid/GridView.h"

#include "widgets/Theme.h"
#include "widgets/grid/GridFindPanel.h"
#include "widgets/grid/GridFooter.h"
#include "widgets/grid/GridHeader.h"
#include "widgets/grid/GridInput.h"
#include "widgets/grid/GridModel.h"
#include "widgets/grid/GridTable.h"

#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

// Keeps a reference to the model, so the grid must outlive this object.
GridView::Update::Update(GridView& grid)
    : m_model(*grid.m_model)
{
    m_model.beginUpdate();
}

GridView::Update::~Update()
{
    // Runs however the scope is left, by an exception too, so each beginUpdate() gets its
    // endUpdate().
    m_model.endUpdate();
}

// The members are built in the order of their declaration in the class: the table needs the model,
// and the input needs both. Reordering the declarations would hand out null pointers here.
GridView::GridView(std::vector<GridColumn> columns, std::unique_ptr<RecordSource> source, const GridOptions& options,
                   QWidget* parent)
    : QWidget(parent)
    , m_model(std::make_unique<GridModel>(std::move(columns), std::move(source)))
    , m_table(std::make_unique<GridTable>(*m_model, options, this))
    , m_input(std::make_unique<GridInput>(*m_model, *m_table))
{
    auto* layout = new QVBoxLayout(this);
    // Leaves free the one pixel on each side where paintEvent() shows the border.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    // Without this option m_findPanel stays null, which keyPressEvent() tests for.
    if (options.findPanel) {
        m_findPanel = std::make_unique<GridFindPanel>(*m_model, this);
        connect(m_findPanel.get(), &GridFindPanel::finished, m_table.get(), qOverload<>(&QWidget::setFocus));
        layout->addWidget(m_findPanel.get());
    }
    layout->addWidget(m_table.get());
    // Focus given to the grid goes to the table. Keys that the table ignores then come up to
    // keyPressEvent() as to any parent widget.
    setFocusProxy(m_table.get());
    forwardSignals();
}

// Defined here because the header only declares the parts' classes, and std::unique_ptr needs them
// complete to delete them.
GridView::~GridView() = default;

int GridView::recordCount() const
{
    return m_model->records().count();
}

CellValue GridView::value(int record, const ColumnId& column) const
{
    return m_model->value(record, resolve(column));
}

QString GridView::displayText(int record, const ColumnId& column) const
{
    return m_model->displayText(record, resolve(column));
}

CellStyle GridView::cellStyle(int record, const ColumnId& column) const
{
    // The row's style is the base, and the source then alters it for the cell, so what the cell
    // sets wins over the row.
    CellStyle style = source().rowStyle(record);
    source().styleCell(record, resolve(column), style);
    return style;
}

void GridView::setValue(int record, const ColumnId& column, const CellValue& value)
{
    m_model->setValue(record, resolve(column), value);
}

void GridView::moveRecord(int from, int to)
{
    m_model->moveRecord(from, to);
}

int GridView::indexOf(const QString& key) const
{
    return m_model->records().indexOf(key);
}

std::vector<int> GridView::shownRecords() const
{
    return m_model->shownRecords();
}

int GridView::shownCount() const
{
    return m_model->rowCount();
}

bool GridView::isRecordShown(int record) const
{
    return m_model->isShown(record);
}

int GridView::focusedRecordIndex() const
{
    return m_model->focusedRecord();
}

void GridView::focusRecord(int record)
{
    // Scrolling is asked for before the focus moves, so whoever reacts to the change of focus
    // comes after it.
    m_table->revealRecord(record);
    m_model->setFocusedRecord(record);
}

int GridView::topRow() const
{
    return m_table->topRow();
}

void GridView::scrollByRows(int rows)
{
    m_table->scrollByRows(rows);
}

int GridView::columnCount() const
{
    return m_model->columns().count();
}

int GridView::columnIndex(const QString& name) const
{
    // Looked up by name and not through resolve(), so an unknown name gives -1 instead of an
    // exception.
    return m_model->columns().indexOf(name);
}

const GridColumn& GridView::column(const ColumnId& column) const
{
    return m_model->columns()[resolve(column)];
}

// The one way by which this class alters a column's declaration; the setters for caption, codes
// and visibility only supply the function.
void GridView::changeColumn(const ColumnId& column, const std::function<void(GridColumn&)>& change)
{
    m_model->columns().change(resolve(column), change);
}

void GridView::setCaption(const ColumnId& column, const QString& caption)
{
    // The caption is captured by reference, which holds only because the function is used during
    // this call and not kept.
    changeColumn(column, [&](GridColumn& declared) { declared.caption = caption; });
}

void GridView::setCodes(const ColumnId& column, const CodeTable& codes)
{
    changeColumn(column, [&](GridColumn& declared) { declared.codes = codes; });
}

void GridView::setColumnVisible(const ColumnId& column, bool visible)
{
    changeColumn(column, [visible](GridColumn& declared) {
        // A column declared as Never stays so whichever way it is asked; only the other states
        // switch between Shown and Hidden.
        if (declared.visibility != ColumnVisibility::Never)
            declared.visibility = visible ? ColumnVisibility::Shown : ColumnVisibility::Hidden;
    });
}

void GridView::setColumnWidth(const ColumnId& column, int width)
{
    m_model->columns().setWidth(resolve(column), width);
}

void GridView::moveColumn(const ColumnId& column, int position)
{
    m_model->columns().move(resolve(column), position);
}

QList<ColumnPlacement> GridView::columnLayout() const
{
    return m_model->columns().layout();
}

void GridView::setColumnLayout(const QList<ColumnPlacement>& layout)
{
    m_model->columns().setLayout(layout);
}

void GridView::sortBy(const ColumnId& column, Qt::SortOrder order)
{
    // The list replaces all earlier keys, so a previous second key does not linger.
    m_model->setSortKeys({{column, order}});
}

void GridView::sortBy(const SortKey& first, const SortKey& second)
{
    // The second key decides only between records that are equal by the first.
    m_model->setSortKeys({first, second});
}

void GridView::clearSort()
{
    m_model->setSortKeys({});
}

const std::vector<SortKey>& GridView::sortKeys() const
{
    return m_model->sortKeys();
}

void GridView::setFilter(const GridFilter& filter)
{
    // Filters are set under their owner's name, so this one replaces the program's earlier filter
    // and not the user's.
    m_model->setFilter(GridModel::FilterOwner::Program, filter);
}

void GridView::clearColumnFilters()
{
    m_table->header()->liftFilters();
}

void GridView::refilter()
{
    m_model->refilter();
}

void GridView::research()
{
    m_model->research();
}

bool GridView::hasFilters() const
{
    return m_model->hasFilters();
}

void GridView::restyle()
{
    // A scroll area shows its content on the viewport, so that is what must be updated. update()
    // only schedules the paint, and several calls before it make one.
    m_table->viewport()->update();
}

void GridView::restyleRecord(int record)
{
    m_table->repaintRecord(record);
}

void GridView::timePassed()
{
    m_model->timePassed();
}

CellValue GridView::summary(const ColumnId& column) const
{
    return m_model->summary(resolve(column));
}

QString GridView::footerText(const ColumnId& column) const
{
    return m_model->footerText(resolve(column));
}

void GridView::setFooterText(const ColumnId& column, const QString& text)
{
    const int index = resolve(column);
    // Setting the same text again does nothing, which suits callers that repeat it often. A column
    // without a footer of its own gets one even if it happens to show this text already, as its
    // total may change later.
    if (m_model->hasOwnFooter(index) && m_model->footerText(index) == text)
        return;
    // The text is captured by value, because the function is called long after the argument is
    // gone.
    setFooter(column, [text] { return text; });
}

void GridView::setFooter(const ColumnId& column, std::function<QString()> text)
{
    m_model->setFooter(resolve(column), std::move(text));
}

void GridView::setFontSize(int points)
{
    // Starts from the table's present font so that only the size changes; the family and weight
    // stay. Qt accepts only sizes above 0.
    QFont font = m_table->font();
    font.setPointSize(points);
    m_table->setFont(font);
}

void GridView::setRowHeight(int height)
{
    m_table->setRowHeight(height);
}

void GridView::setHeaderHeight(int height)
{
    m_table->setHeaderHeight(height);
}

QStringList GridView::cutTexts() const
{
    // Captions come first, then footer texts, in one list that does not tell them apart.
    return m_table->header()->cutCaptions() + m_table->footer()->cutTexts();
}

QStringList GridView::cutCellTexts() const
{
    return m_table->cutCellTexts();
}

void GridView::commitEdit()
{
    m_input->editor().commit();
}

void GridView::exportToXlsx(const QString& path, const GridExportOptions& options) const
{
    exportGrid(*m_model, path, options);
}

// A const view still hands out a source that can be changed: constness does not reach through the
// model's pointer.
RecordSource& GridView::source() const
{
    return m_model->source();
}

void GridView::reserveRecords(int count)
{
    m_model->reserveRecords(count);
}

void GridView::recordsInserted(int at, int count)
{
    m_model->recordsInserted(at, count);
}

void GridView::recordChanged(int record)
{
    m_model->recordChanged(record);
}

void GridView::recordsRemoved(std::span<const int> ascendingRecords)
{
    // The span is passed on without a copy, so the caller's indices must stay in place until this
    // returns.
    m_model->recordsRemoved(ascendingRecords);
}

void GridView::recordsReplaced(int count)
{
    m_model->recordsReplaced(count);
}

void GridView::allRecordsChanged()
{
    m_model->allRecordsChanged();
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    if (m_findPanel && event->matches(QKeySequence::Find))
        m_findPanel->open();
    else if (m_findPanel && m_findPanel->isVisible() && event->key() == Qt::Key_Escape)
        m_findPanel->dismiss();
    else
        QWidget::keyPressEvent(event);
}

void GridView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The whole area is filled with the border's colour and all but the outer pixel covered again:
    // of 200 by 100 pixels, 198 by 98 become panel.
    painter.fillRect(rect(), Theme::color(Theme::Color::Border));
    painter.fillRect(rect().adjusted(1, 1, -1, -1), Theme::color(Theme::Color::Panel));
}

void GridView::forwardSignals()
{
    // Signals are joined straight to signals, so users of the grid need not know its parts. This
    // must run once, after the parts exist; a second run would deliver each signal twice.
    connect(m_model.get(), &GridModel::focusedRecordChanged, this, &GridView::focusedRecordChanged);
    connect(m_input.get(), &GridInput::cellClicked, this, &GridView::cellClicked);
    connect(m_input.get(), &GridInput::cellDoubleClicked, this, &GridView::cellDoubleClicked);
    connect(m_input.get(), &GridInput::cellRightClicked, this, &GridView::cellRightClicked);
    connect(m_input.get(), &GridInput::buttonClicked, this, &GridView::buttonClicked);
    connect(m_input.get(), &GridInput::recordActivated, this, &GridView::recordActivated);
    connect(m_input.get(), &GridInput::userInput, this, &GridView::userInput);
    connect(&m_input->editor(), &GridCellEditor::edited, this, &GridView::cellEdited);
    connect(m_table->header(), &GridHeader::columnMoved, this, &GridView::columnMoved);
    connect(m_table->header(), &GridHeader::columnResized, this, &GridView::columnResized);
}

int GridView::resolve(const ColumnId& column) const
{
    // Methods that take a ColumnId alone pass through here or changeColumn(), except sortBy(),
    // which leaves the id in its key for the model. An unknown column throws before anything is
    // changed.
    return m_model->columns().resolve(column);
}
