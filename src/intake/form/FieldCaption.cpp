/*
 * Shows a caption of fixed size that marks itself as small, through a property for the style
 * sheet, when its text has a line break, and that reports mouse presses as clicks.
 */
#include "intake/form/FieldCaption.h"

#include "widgets/Theme.h"

#include <QStyle>

namespace intake {
namespace {

constexpr int Height = 32;

} // namespace

FieldCaption::FieldCaption(const QString& name, const QString& caption)
{
    setObjectName(name);
    setFixedSize(Width, Height);
    setCaption(caption);
}

void FieldCaption::setCaption(const QString& caption, Tone tone)
{
    if (const bool small = caption.contains('\n'); small != property("small").toBool()) {
        setProperty("small", small);
        // The style sheet reads the property only when it dresses the label.
        if (testAttribute(Qt::WA_WState_Polished)) {
            // A label not yet polished needs no repeat, since its first polish will read the
            // property.
            style()->unpolish(this);
            style()->polish(this);
        }
    }
    setText(caption);
    setLook(this, tone == Tone::Warning ? Look::Danger : Look::Muted);
}

void FieldCaption::mousePressEvent(QMouseEvent*)
{
    // The base handler is not called, so the press counts as handled and does not go on to the
    // parent.
    emit clicked();
}

} // namespace intake
