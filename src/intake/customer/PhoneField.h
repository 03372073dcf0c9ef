#pragma once

#include <QWidget>

class QPushButton;
class TextEdit;

namespace intake {

/// The customer's number with its search button. Another number can cover it, for an order of a foreign store.
class PhoneField : public QWidget {
    Q_OBJECT

public:
    explicit PhoneField(QWidget* parent = nullptr);

    /// Empty and uncovered.
    void reset();
    /// The customer's own number as it stands in the field, covered or not.
    QString phone() const;
    /// Both setters put the dashes in.
    void setPhone(const QString& phone);
    void setCoverPhone(const QString& phone);
    void setCovered(bool covered);
    bool isCovered() const;

signals:
    void searchRequested();

private:
    TextEdit* CTE_CU_TEL;
    TextEdit* edtCuTel;
    QPushButton* CBT_CU_TEL;
};

} // namespace intake
