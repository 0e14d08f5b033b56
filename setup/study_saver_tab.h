#pragma once
// The study-saver tab of the setup screen: its two delay spinners and Save Configuration.
// Setting the saver as the desktop's screen saver is flashcards/study_saver.h.

// The number a spinner shows after one step: up adds 1, down subtracts 1 but not below 1.
int spinner_step(int shown, bool towards_top);

// Stores the delays (seconds before the answers, before the correct answers) and the
// shuffle choice for the saver, as decimal text.
void save_saver_configuration(int answer_delay, int correct_delay, bool randomize_questions);
