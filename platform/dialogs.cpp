#include "platform/dialogs.h"
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace {
dialog_answerer *answerer = nullptr;
}

void set_dialog_answerer(dialog_answerer *a)
{
    answerer = a;
}

QString application_title()
{
    return QStringLiteral("vexo");
}

reply message_box(const QString &text, buttons set, const QString &title)
{
    if (answerer)
        return answerer->message(text, set, title);
    // No parent: a window of the program may be unloaded, and deleted, while the box waits
    // for its answer; a box it owned would go with it.
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, nullptr);
    // Paths and addresses shown can be copied.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    switch (set) {
    case buttons::ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case buttons::ok_cancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setIcon(QMessageBox::Question);
        break;
    case buttons::yes_no:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setIcon(QMessageBox::Question);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Cancel: return reply::cancel;
    case QMessageBox::Yes: return reply::yes;
    case QMessageBox::No: return reply::no;
    default: return set == buttons::ok_cancel && box.clickedButton() == nullptr ? reply::cancel : reply::ok;
    }
}

QString input_box(const QString &prompt, const QString &title, const QString &default_text)
{
    if (answerer)
        return answerer->input(prompt, title, default_text);
    bool ok = false;
    const QString text = QInputDialog::getText(nullptr, title, prompt, QLineEdit::Normal, default_text, &ok);
    return ok ? text : QString();
}

namespace {
// The file the dialog offers for printing to a file: without one it offers the working
// folder, which for an installed program is a hidden folder of the student's. The user's
// documents folder, or the home folder where there is none; a printer stays the choice
// the dialog starts with.
void offer_documents_folder(QPrinter &printer)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString name = printer.docName().isEmpty() ? QStringLiteral("print") : printer.docName();
    const QPrinter::OutputFormat format = printer.outputFormat();
    printer.setOutputFileName(QDir(folder).filePath(name + QStringLiteral(".pdf")));
    printer.setOutputFormat(format);
}
} // namespace

bool print_dialog(QPrinter &printer)
{
    if (answerer)
        return answerer->print(printer);
    offer_documents_folder(printer);
    QPrintDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}

QString save_file_dialog(const QString &title, const QString &suggested_path, const QString &filter)
{
    if (answerer)
        return answerer->save_file(title, suggested_path, filter);
    return QFileDialog::getSaveFileName(nullptr, title, suggested_path, filter);
}
