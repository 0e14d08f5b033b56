/*
 * Turns each double-click and each Return or Enter press into double_clicked; only the
 * double-click also gets the list's own handling.
 */
#include "results/list_box.h"
#include <QKeyEvent>

list_box::list_box(QWidget *parent) : QListWidget(parent)
{
}

void list_box::mouseDoubleClickEvent(QMouseEvent *event)
{
    QListWidget::mouseDoubleClickEvent(event);
    emit double_clicked();
}

void list_box::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit double_clicked();
        return;
    }
    QListWidget::keyPressEvent(event);
}
