#include "qt/QtTextBox.h"

#include <gtest/gtest.h>

#include <QTest>

namespace vuna {
namespace {

TEST(QtTextBoxTest, KeepsCrLfLineEndsInAndOut) {
    QtTextBox box;
    int changes = 0;
    box.onChange([&] { ++changes; });
    const std::string text = " 1 0\r\n 2 2\r\n①\r\n";
    box.setText(text);
    EXPECT_EQ(box.text(), text);
    EXPECT_EQ(box.toPlainText(), QString::fromUtf8(" 1 0\n 2 2\n①\n"));
    EXPECT_EQ(changes, 1);
    box.setText("");
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(changes, 2);
}

TEST(QtTextBoxTest, CutsAtTheLimitCountingLineEndsAsTwo) {
    QtTextBox box;
    std::string rows;
    while (rows.size() < TextBox::kMaxLength + 100)
        rows += " 1 2 0\r\n";
    box.setText(rows);
    const std::string kept = box.text();
    EXPECT_LE(kept.size(), TextBox::kMaxLength);
    EXPECT_GE(kept.size(), TextBox::kMaxLength - 1) << "a CR LF is never split";
    EXPECT_EQ(kept, rows.substr(0, kept.size()));

    // Typing at the end of a full box adds nothing.
    box.setText(rows.substr(0, TextBox::kMaxLength));
    box.moveCursor(QTextCursor::End);
    box.show();
    QTest::keyClicks(&box, "99");
    EXPECT_EQ(box.text(), rows.substr(0, TextBox::kMaxLength));
}

}  // namespace
}  // namespace vuna
