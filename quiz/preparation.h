#pragma once
// A position of the quiz made ready for display: its question, the order of its answer
// choices, how it is answered, the files of its exercise, and which of the question
// window's buttons it needs.
#include "platform/error_log.h"
#include <QString>
#include <array>

struct question_record;

enum class launch_button { none, simulator, drag_and_drop };

struct prepared_question {
    int number = 0;                      // the question number: the slot shown
    launch_button launch = launch_button::none;
    bool clue = false;                   // "CLUE"
    std::array<bool, 3> exhibits{};      // "Exhibit 1" to "Exhibit 3"
    std::array<bool, 3> diagrams{};      // "Diagram 1" to "Diagram 3"
};

// Prepares the question at the position: current_question; its answers shuffled the
// first time it is shown (the order written back into its slot); current_record, a copy
// of the slot; answer_count, correct_count and input_kind; the exercise's files. Each
// failing statement is logged with `where` and skipped.
prepared_question prepare_position(int position, const log_context &where);

// The answer choices the slot holds: its answers that are not blank.
int answer_count_of(const question_record &slot);
// How the question is answered: "Radio_Button" (one right answer, radio buttons chosen),
// "Check_Box", "Fill_In", or its exercise's kind ("Drag_Drop", "MS_Sim", "MS_Sim2", "Sim",
// "WinSim").
QString input_kind_of(const question_record &record);
