#include "results/list_box.h"

list_box::list_box(QWidget *parent) : QListWidget(parent)
{
}

void list_box::mouseDoubleClickEvent(QMouseEvent *event)
{
    QListWidget::mouseDoubleClickEvent(event);
    emit double_clicked();
}
