#pragma once

#include <optional>
#include <string>

#include <QWidget>

namespace vuna {

// Given a file (the option "--screenshot FILE"), saves a picture of the window shortly after it is shown
// and closes it (for the user guide and for looking at the window without a screen).
void scheduleScreenshot(QWidget& window, const std::optional<std::string>& file);

}  // namespace vuna
