#pragma once
// --measure quiz: the journey of the scenario runner_all_questions.scn done by the program's
// own code without the scenario runner: start, setup, every question of bank 48101
// answered by Next, the results shown. The parent times the process.
int quiz_run_mode(int argc, char **argv);
