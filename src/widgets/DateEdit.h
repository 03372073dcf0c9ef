#pragma once

#include <QDateEdit>

/// A date field with a drop-down calendar. It starts on today.
class DateEdit : public QDateEdit {
    Q_OBJECT

public:
    enum class Format {
        Date,        ///< 2024-03-15
        WithWeekday, ///< 2024-03-15[금], without the weekday while it is edited
    };

    explicit DateEdit(Format format = Format::Date, QWidget* parent = nullptr);

    /// From now on the date is picked from the calendar only.
    void refuseTyping();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showAs(Format format);

    Format m_format;
    bool m_takesKeys = true;
};
