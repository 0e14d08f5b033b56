/*
 * A line edit that a validator limits to digits, and that hands the step keys and the wheel to its
 * scroll bar.
 */
#include "setup/count_box.h"
#include <QCoreApplication>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QWheelEvent>

count_box::count_box(QWidget *parent, QScrollBar *stepper) : QLineEdit(parent), stepper_(stepper)
{
    // The pattern accepts an empty box and up to five digits, with no sign or decimal point.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), this));
}

void count_box::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The same event is sent on to the scroll bar, whose own handler steps its value; the
        // box's text is not touched here.
        QCoreApplication::sendEvent(stepper_, event);
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void count_box::wheelEvent(QWheelEvent *event)
{
    // The wheel is never handled by the line edit itself.
    QCoreApplication::sendEvent(stepper_, event);
}
