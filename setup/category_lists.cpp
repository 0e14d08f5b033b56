/*
 * Moves category names between the chooser's two list widgets as text. An item is copied to the
 * far list and deleted from its own, never moved as an object.
 */
#include "setup/category_lists.h"
#include "banks/records.h"
#include <QListWidget>

void fill_category_lists(QListWidget *to_ask, QListWidget *not_to_ask)
{
    to_ask->clear();
    not_to_ask->clear();
    // Categories are numbered 1 to count; with a count of 0, both lists stay empty.
    for (int c = 1; c <= category_table.count; ++c)
        to_ask->addItem(category_table.name[c]);
}

void move_selected_names(QListWidget *from, QListWidget *to)
{
    // Removing an entry moves the following ones up, so the same index is looked at again.
    int index = 0;
    while (index < from->count()) {
        QListWidgetItem *item = from->item(index);
        if (item->isSelected()) {
            to->addItem(item->text());
            // takeItem only detaches the item from the list, so it is deleted here.
            delete from->takeItem(index);
        } else {
            ++index;
        }
    }
    from->setFocus();
}

void move_all_names(QListWidget *from, QListWidget *to)
{
    // Always taking index 0 empties the source front to back, so the names keep their order at the
    // end of the destination.
    while (from->count() > 0) {
        to->addItem(from->item(0)->text());
        delete from->takeItem(0);
    }
    to->setFocus();
}
