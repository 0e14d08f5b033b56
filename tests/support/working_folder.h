#pragma once
// A fresh working folder for one test: the program writes its student files, logs and
// results there; the previous working folder returns when the test ends, however it ends.
#include <QDir>
#include <QTemporaryDir>

class temporary_working_folder {
public:
    temporary_working_folder() : previous_(QDir::currentPath()) { QDir::setCurrent(folder_.path()); }
    ~temporary_working_folder() { QDir::setCurrent(previous_); }
    temporary_working_folder(const temporary_working_folder &) = delete;
    temporary_working_folder &operator=(const temporary_working_folder &) = delete;
    QString file_path(const QString &name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
    QString previous_;
};
