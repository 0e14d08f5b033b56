// Printing a question's answer page: text a reader can select, in the chosen size, and a
// print dialog that offers a file in the user's documents folder.
#include "runner/answer_display.h"
#include "runner/question_page.h"
#include "banks/globals.h"
#include "banks/records.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/window_names.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/working_folder.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// What a PDF text extraction reads in the file; with boxes, the words as "height word" lines.
QString pdf_text(const QString &pdf, bool boxes = false)
{
    // pdftotext runs as a child process. The "-" after the file name sends the extracted text to
    // standard output, which is read back below instead of a file on disk.
    QProcess extraction;
    QStringList arguments{pdf, QStringLiteral("-")};
    // The bounding-box option is prepended so that it comes before the file name and "-" on the
    // command line.
    if (boxes)
        arguments.prepend(QStringLiteral("-bbox"));
    extraction.start(QStringLiteral("pdftotext"), arguments);
    // A run that times out or fails returns a message, not an empty string. The caller's contains
    // checks then fail and print pdftotext's error along with the text.
    if (!extraction.waitForFinished(30000) || extraction.exitCode() != 0)
        return QStringLiteral("pdftotext failed: ") + QString::fromLocal8Bit(extraction.readAllStandardError());
    const QString out = QString::fromUtf8(extraction.readAllStandardOutput());
    if (!boxes)
        return out;
    // Matches each word element in the -bbox XHTML output, capturing yMin, yMax and the word
    // itself. The x coordinates are matched but not kept.
    static const QRegularExpression word(QStringLiteral("<word xMin=\"[^\"]+\" yMin=\"([^\"]+)\" xMax=\"[^\"]+\" yMax=\"([^\"]+)\">([^<]*)</word>"));
    QString words;
    for (auto it = word.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        // The height is yMax minus yMin with one decimal. For example, yMin 100.0 and yMax 112.5
        // give the line "12.5 Explanation".
        words += QString::number(m.captured(2).toDouble() - m.captured(1).toDouble(), 'f', 1) + QLatin1Char(' ') + m.captured(3) + QLatin1Char('\n');
    }
    return words;
}

// The height of the word in the extraction's boxes, or 0 when it is not there.
double word_height(const QString &boxes, const QString &wanted)
{
    // section(' ', 1) is everything after the first space, so the whole word must equal wanted.
    // The first matching line wins.
    for (const QString &line : boxes.split(QLatin1Char('\n')))
        if (line.section(QLatin1Char(' '), 1) == wanted)
            return line.section(QLatin1Char(' '), 0, 0).toDouble();
    // Returning 0 lets the font-size test reject a missing word with ASSERT_GT before it divides
    // by the height.
    return 0;
}

// Each test gets a sandboxed program, its own working folder, a media folder for the page's files
// and a prints folder for the printer's output.
struct printing : testing::Test {
    program_sandbox sandbox;
    temporary_working_folder folder;
    QTemporaryDir media, prints;

    void SetUp() override
    {
        QFile blank(media.filePath(QStringLiteral("blank.htm")));
        ASSERT_TRUE(blank.open(QIODevice::WriteOnly));
        blank.write("<html><head><title></title></head><body></body></html>");
        blank.close();
        // The trailing slash matters because page paths are built by appending file names directly
        // to media_dir.
        app_state.media_dir = media.path() + QLatin1Char('/');
        // The page head comes from build_page_head, the same text whose shape the page_head test
        // checks.
        app_state.page_head = build_page_head();
        app_state.font_name = QStringLiteral("Arial");
        test_descriptor.test_name = QStringLiteral("Printed Test");
        test_descriptor.catalogue_id = QStringLiteral("48101");
        test_descriptor.put_answer = QStringLiteral("top");
        // Slot 7 is a single-answer question with answer 1 correct and result 1. The text test
        // therefore expects "Correct." and "A.) lsblk" on the printout.
        question_record &q = question_table[7];
        q.kind = QStringLiteral("single_answer");
        q.qid = 7;
        // The pre block contains a line break, which the first test checks survives into the PDF
        // text.
        q.text = QStringLiteral("Which command lists block devices?<pre>NAME SIZE\nsda  100G</pre>");
        q.answer[1] = QStringLiteral("lsblk");
        q.answer[2] = QStringLiteral("blkid");
        q.correct[1] = 1;
        q.result = 1;
        q.explanation = QStringLiteral("Explanation");
        q.reference = QStringLiteral("lsblk(8) manual page");
        // current_question picks slot 7 as the question whose answer page is printed, hence "QID:
        // 7" in the printout.
        quiz.current_question = 7;
        // Printed files land in the prints folder, where print_question counts them.
        sandbox.dialogs.set_print_folder(prints.path());
    }

    // Print Question: the answer page printed, the window never shown.
    QString print_question(int font_size)
    {
        // The size is set before show_answer, because the page is built from app_state at print
        // time.
        app_state.font_size = font_size;
        // The folder is counted first, so exactly one new file per print can be checked.
        const int before = QDir(prints.path()).entryList(QDir::Files).size();
        show_answer(answer_display::printed);
        // The && stops isVisible being called when no answer window exists at all.
        EXPECT_FALSE(forms::find(window_names::answer) && forms::find(window_names::answer)->isVisible());
        // Unloading after each print lets the font-size test print twice in one test, each time
        // starting from an unloaded answer window.
        forms::unload(window_names::answer);
        // QDir::Time sorts newest first, so the first entry is the file just printed.
        const QStringList printed = QDir(prints.path()).entryList(QDir::Files, QDir::Time);
        EXPECT_EQ(printed.size(), before + 1);
        // An empty path is returned when nothing was printed. pdf_text then returns its failure
        // message, so the text checks fail visibly.
        return printed.isEmpty() ? QString() : prints.filePath(printed.first());
    }
};

TEST_F(printing, the_answer_page_prints_as_text)
{
    const QString pdf = print_question(12);
    const QString text = pdf_text(pdf);
    for (const char *shown : {"Correct.", "Which command lists block devices?", "A.) lsblk", "lsblk(8) manual page", "QID: 7"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(shown))) << shown << "\n" << text.toStdString();
    // The command output keeps its lines.
    EXPECT_TRUE(text.contains(QStringLiteral("NAME SIZE\nsda"))) << text.toStdString();
}

TEST_F(printing, the_printout_follows_the_chosen_font_size)
{
    // The same word is measured in two printouts, at 8 and at 20 points.
    const double small = word_height(pdf_text(print_question(8), true), QStringLiteral("Explanation"));
    const double large = word_height(pdf_text(print_question(20), true), QStringLiteral("Explanation"));
    // This guards the division below against a word that was not found.
    ASSERT_GT(small, 0);
    // 20 points against 8.
    EXPECT_NEAR(large / small, 2.5, 0.3) << small << " " << large;
}

// The dialog as the student meets it: "Print to File" offers the document's name in the
// documents folder (the home folder where there is none), never the working folder.
TEST_F(printing, the_print_dialog_offers_a_file_in_the_documents_folder)
{
    // Removing the sandbox answerer lets the real print dialog open. The answerer is put back at
    // the end of the test.
    set_dialog_answerer(nullptr);
    QTemporaryDir home;
    // HOME is pointed at an empty temporary folder, so the test controls whether a Documents
    // folder exists. The previous value is restored afterwards.
    const QByteArray previous_home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    const auto offered_file = [] {
        QString offered;
        // The zero timer fires once the modal dialog's event loop is running. It reads the file
        // name field, then rejects the dialog, so print_dialog returns false.
        QTimer::singleShot(0, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (auto *print = qobject_cast<QPrintDialog *>(dialog)) {
                if (auto *file = print->findChild<QLineEdit *>(QStringLiteral("filename")))
                    offered = file->text();
                print->reject();
            }
        });
        QPrinter printer;
        printer.setDocName(QStringLiteral("48101 Question 7"));
        EXPECT_FALSE(print_dialog(printer));
        return offered;
    };
    // With no Documents folder yet, the home folder itself is offered.
    EXPECT_EQ(offered_file(), home.filePath(QStringLiteral("48101 Question 7.pdf")));
    QDir(home.path()).mkdir(QStringLiteral("Documents"));
    // Once Documents exists, the same name is offered inside it.
    EXPECT_EQ(offered_file(), home.filePath(QStringLiteral("Documents/48101 Question 7.pdf")));
    qputenv("HOME", previous_home);
    set_dialog_answerer(&sandbox.dialogs);
}

} // namespace
