#pragma once

#include <QIcon>

namespace vuna {

// A small spreadsheet page: a grid under a green title row.
QIcon spreadsheetIcon();
// A question mark in a blue circle, for the help button.
QIcon helpIcon();

}  // namespace vuna
