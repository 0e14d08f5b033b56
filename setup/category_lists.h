#pragma once
// The category chooser's two lists: "Categories to Ask" and "Categories NOT to Ask".
class QListWidget;

// Empties both lists and puts every category name on the ask side, in number order.
void fill_category_lists(QListWidget *to_ask, QListWidget *not_to_ask);
// Moves the selected names of one list to the end of the other, in their order; the
// focus stays on the source list.
void move_selected_names(QListWidget *from, QListWidget *to);
// Moves every name, in order; the focus goes to the destination list.
void move_all_names(QListWidget *from, QListWidget *to);
