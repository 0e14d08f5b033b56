/*
 * Defines the single instance of each shared record and global; resetting assigns each a
 * value-initialised object, which restores the defaults declared in its type.
 */
#include "banks/records.h"
#include "banks/globals.h"

test_descriptor_record test_descriptor;
category_table_record category_table;
one_based<question_record, 1000> question_table;
question_record current_record;
app_state_record app_state;
quiz_globals quiz;
option_globals options;

void reset_program_state()
{
    test_descriptor = {};
    category_table = {};
    question_table.fill({});
    current_record = {};
    app_state = {};
    quiz = {};
    options = {};
}
