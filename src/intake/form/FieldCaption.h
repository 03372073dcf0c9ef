#pragma once

#include <QLabel>

namespace intake {

/// The caption of a field. Two lines take hardly more room than one, and the second can carry a warning.
class FieldCaption : public QLabel {
    Q_OBJECT

public:
    enum class Tone { Normal, Warning };

    /// All captions are equally wide, so that the fields of several forms line up.
    static constexpr int Width = 64;

    explicit FieldCaption(const QString& name, const QString& caption = {});

    void setCaption(const QString& caption, Tone tone = Tone::Normal);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace intake
