#pragma once
// "Set as DEFAULT Screen Saver": makes the saver program "kelvo_study_saver.scr" show this
// test's flash cards whenever the user's session has been idle for a while. The setup
// screen's study-saver tab calls it.

// Stores "which_test", "where_test" and the working folder for the saver program, finds
// it in the program folder, the working folder or PATH, registers it to start with the desktop session
// (an XDG autostart entry) and starts it now unless it runs already. Says what it did, or
// what stood in the way.
void install_study_saver();
