#pragma once
// `expect global NAME`: the program's records and globals by the names the program's
// description gives them, with 1-based indexes: ask_order(3), question_table(5).answer(2),
// test_descriptor.wrong_list(1), app_state.font_size, quiz_length.
#include <QString>

// The value as text (numbers plain); unknown names and missing indexes are scenario
// errors, an index out of range raises the program's Subscript out of range.
QString global_value(const QString &name);
