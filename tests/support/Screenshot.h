#pragma once

class QString;
class QWidget;

/// Saves the widget as <name>.png in the folder that HULPLOR_SCREENSHOTS names; does nothing when that is not set.
void saveScreenshot(QWidget& widget, const QString& name);
