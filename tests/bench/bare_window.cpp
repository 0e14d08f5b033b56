// The benchmark's baseline of start-up: a bare Qt Widgets window, in a program linked with
// the same Qt libraries as the program, shown as soon as the application object exists.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("vexo bench bare window"));
    window.resize(611, 493);
    window.show();
    return application.exec();
}
