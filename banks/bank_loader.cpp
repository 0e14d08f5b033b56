/*
 * Moves a chosen bank into the program's shared records: test_descriptor, question_table and
 * category_table. select_bank takes the test ID from the command line, looks the bank up with
 * find_bank and passes it to load_bank. load_bank copies the descriptor texts, clears every
 * question slot, then fills the categories and questions in bank order.
 */
#include "banks/bank_loader.h"
#include "banks/known_banks.h"
#include "banks/records.h"
#include "platform/dialogs.h"
#include "platform/program.h"
#include "platform/text.h"

QString test_id_from_command_line(const QString &raw)
{
    // For example "a48101p" becomes "48101".
    QString id = trim(raw);
    id.remove(QLatin1Char('a'), Qt::CaseSensitive);
    id.remove(QLatin1Char('p'), Qt::CaseSensitive);
    return id;
}

namespace {
// A text of the bank as the records hold it: shared where it lasts, copied otherwise.
QString text_of(const bank_table &bank, QStringView text)
{
    // Built-in texts outlive the records, so a record may use them in place. A bank file's texts
    // go when its table does, so they are copied.
    return bank.lasting_texts ? QString::fromRawData(text.data(), text.size()) : text.toString();
}
} // namespace

void load_bank(const bank_table &bank)
{
    test_descriptor.author_email = text_of(bank, bank.author_email);
    test_descriptor.feedback_email = text_of(bank, bank.feedback_email);
    test_descriptor.description = text_of(bank, bank.description);
    test_descriptor.catalogue_id = text_of(bank, bank.catalogue_id);
    test_descriptor.test_id = text_of(bank, bank.test_id);
    test_descriptor.test_name = text_of(bank, bank.test_name);
    test_descriptor.release = text_of(bank, bank.release);
    test_descriptor.test_title = text_of(bank, bank.test_title);

    // All 1000 slots are reset, not only those the bank fills, so a smaller bank leaves no
    // answers, marks, clues or references from an earlier one.
    for (int slot = 1; slot <= 1000; ++slot) {
        question_record &q = question_table[slot];
        for (int k = 1; k <= 6; ++k) {
            q.answer[k].clear();
            q.correct[k] = 0;
        }
        for (int i = 1; i <= 3; ++i) {
            q.diagram[i].clear();
            q.exhibit[i].clear();
        }
        q.clue.clear();
        q.reference.clear();
        q.category = 1;
        q.tutor_id.clear();
    }

    // Names sit from index 1: the bank's first category goes to name[1].
    category_table.name.fill({});
    for (size_t c = 0; c < bank.categories.size(); ++c)
        category_table.name[static_cast<int>(c) + 1] = text_of(bank, bank.categories[c]);
    category_table.has_categories = vb_true;
    category_table.count = static_cast<int>(bank.categories.size());

    int slot = 0;
    for (const question_row &source : bank.questions) {
        // Slots count from 1, so the nth row goes to slot n; parse_bank caps a file bank at 900
        // rows.
        question_record &q = question_table[++slot];
        q.text = text_of(bank, source.text);
        q.explanation = text_of(bank, source.explanation);
        q.kind = text_of(bank, source.kind);
        q.reference = text_of(bank, source.reference);
        q.category = source.category;
        for (int i = 0; i < source.answer_count; ++i)
            q.answer[i + 1] = text_of(bank, source.answers[static_cast<size_t>(i)]);
        // Each listed number sets that answer's mark. Correct numbers 2 and 4 mark slots 2 and 4
        // with 1, and the rest stay 0 from the clearing pass.
        for (int i = 0; i < source.correct_count; ++i)
            q.correct[source.correct[static_cast<size_t>(i)]] = 1;
        q.clue = text_of(bank, source.clue);
        for (int i = 0; i < source.diagram_count; ++i)
            q.diagram[i + 1] = text_of(bank, source.diagram[static_cast<size_t>(i)]);
        for (int i = 0; i < source.exhibit_count; ++i)
            q.exhibit[i + 1] = text_of(bank, source.exhibit[static_cast<size_t>(i)]);
        q.tutor_id = text_of(bank, source.tutor_id);
    }
    // slot has counted the rows loaded, which is the bank's question count.
    test_descriptor.question_count = slot;
}

void select_bank()
{
    app_state.media_archive = QStringLiteral("vexo.dat");
    const QString id = test_id_from_command_line(command_line());
    // The media folder is app_dir plus the archive name with ".dat" replaced by "/": "vexo.dat"
    // gives "vexo/".
    app_state.media_dir = app_state.app_dir + QString(app_state.media_archive).replace(QStringLiteral(".dat"), QStringLiteral("/"));
    const bank_table *bank = find_bank(id);
    if (!bank) {
        message_box(QStringLiteral("Please Use the Shortcuts on the Start Menu to run the Practice tests."), buttons::ok, application_title());
        end_process();
    }
    load_bank(*bank);
}
