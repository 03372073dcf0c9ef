#pragma once

#include <QWidget>

class QTabWidget;

/// The page of the main window on whose sheets the entry windows lie. Only the sheets in use have a tab.
class TFRM_ACP : public QWidget {
    Q_OBJECT

public:
    static constexpr int SheetCount = 12;

    explicit TFRM_ACP(QWidget* parent = nullptr);

    /// The widget that a window for the sheet is best built on, so that docking it moves nothing.
    QWidget* sheetWidget(int sheet) const;
    /// Makes the window the sheet's content, for good.
    void dock(int sheet, QWidget* window);
    void openSheet(int sheet, const QString& caption);
    /// Turns to the first sheet that is still open; false when there is none.
    bool closeSheet(int sheet);

private:
    QTabWidget* cxPageControl1;
};
