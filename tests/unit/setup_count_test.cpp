// The number of questions to ask turned with the mouse wheel, over the count or over its
// arrows, within 1 and the quiz's size.
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/program.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/working_folder.h"
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {
// One notch of the wheel, away from the student (up) or towards them.
void turn_wheel(QWidget *widget, int notches)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}
} // namespace

TEST(setup_count, the_wheel_steps_the_count_within_the_quiz)
{
    program_sandbox sandbox;
    temporary_working_folder folder;
    set_command_line(QStringLiteral("48101"));
    app_state.app_dir = program_folder();
    quiz.quiz_length = 83;
    form *setup = forms::get(QStringLiteral("pick_a_quiz"));
    auto *count = setup->findChild<QLineEdit *>(QStringLiteral("howmanyq"));
    auto *arrows = setup->findChild<QScrollBar *>(QStringLiteral("VScroll2"));
    ASSERT_TRUE(count && arrows);
    const int lines = QApplication::wheelScrollLines();
    const struct {
        QWidget *under_the_mouse;
        int notches;
        int count;
    } turns[] = {{count, -1, 83 - lines}, {arrows, -2, 83 - 3 * lines}, {count, 1, 83 - 2 * lines}, {arrows, 5, 83}};
    for (const auto &turn : turns) {
        turn_wheel(turn.under_the_mouse, turn.notches);
        EXPECT_EQ(count->text(), QString::number(turn.count)) << turn.under_the_mouse->objectName().toStdString() << " " << turn.notches;
    }
    for (int notch = 0; notch < 40; ++notch)
        turn_wheel(count, -1);
    EXPECT_EQ(count->text(), QStringLiteral("1"));
}
