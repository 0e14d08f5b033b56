#pragma once
// --measure next: presses "&Next ->" through a quiz in a real web view and, after each press,
// writes the page it wrote into a bare web view as one raw document write. Prints the two
// times of each press, in milliseconds: the press, then the raw write.
int next_page_mode(int argc, char **argv);
