// Prints the colour scheme the program takes the desktop to have, "dark" or "light", and
// fails when asking took longer than a start may wait.
#include "platform/colour_scheme.h"
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QElapsedTimer asked;
    asked.start();
    const colour_scheme scheme = desktop_colour_scheme();
    std::puts(scheme == colour_scheme::dark ? "dark" : "light");
    return asked.elapsed() < 2000 ? 0 : 1;
}
