#pragma once

#include "widgets/Popup.h"

#include <QPixmap>

class QLabel;

/// Shows a photo or a document at a larger size, scaled to the window, which the user resizes and closes.
class TFRM_CONTRACT : public Popup {
    Q_OBJECT

public:
    explicit TFRM_CONTRACT(QWidget* parent);

    /// Shows the picture under the caption, "계약서" for a document or "이미지보기" for a photo.
    void showPicture(const QPixmap& picture, const QString& caption);

    QPixmap picture() const { return m_picture; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitPicture();

    QPixmap m_picture;
    QLabel* cxImage1;
};
