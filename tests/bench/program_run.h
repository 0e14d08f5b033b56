#pragma once
// The measuring processes that run the program's own code, headless: the program's folder
// is the built one, the student's files, settings and cache go to a folder of the process's
// own.
#include <QString>

// Makes the process ready for the program's windows: call first, before anything else.
void prepare_program_run();
// The folder of the built program, ending in "/".
QString built_program_folder();
