#pragma once

#include <QStringList>
#include <QWidget>

namespace vuna {

// With "--screenshot FILE" among the arguments, saves a picture of the window shortly after it is shown
// and closes it (for the user guide and for looking at the window without a screen).
void scheduleScreenshot(QWidget& window, const QStringList& arguments);

}  // namespace vuna
