#include "banks/bank_loader.h"
#include "banks/known_banks.h"
#include "banks/records.h"
#include "platform/dialogs.h"
#include "platform/program.h"
#include "platform/text.h"

QString test_id_from_command_line(const QString &raw)
{
    QString id = trim(raw);
    id.remove(QLatin1Char('a'), Qt::CaseSensitive);
    id.remove(QLatin1Char('p'), Qt::CaseSensitive);
    return id;
}

void load_bank(const bank_data &bank)
{
    test_descriptor.author_email = bank.author_email;
    test_descriptor.feedback_email = bank.feedback_email;
    test_descriptor.description = bank.description;
    test_descriptor.catalogue_id = bank.catalogue_id;
    test_descriptor.test_id = bank.test_id;
    test_descriptor.test_name = bank.test_name;
    test_descriptor.release = bank.release;
    test_descriptor.test_title = bank.test_title;

    for (int slot = 1; slot <= 1000; ++slot) {
        question_record &q = question_table[slot];
        q.answer.fill({});
        q.correct.fill(0);
        q.diagram.fill({});
        q.exhibit.fill({});
        q.clue.clear();
        q.reference.clear();
        q.category = 1;
        q.tutor_id.clear();
    }

    category_table.name.fill({});
    for (int c = 1; c <= bank.categories.size(); ++c)
        category_table.name[c] = bank.categories[c - 1];
    category_table.has_categories = vb_true;
    category_table.count = static_cast<int>(bank.categories.size());

    int slot = 0;
    for (const bank_question &source : bank.questions) {
        question_record &q = question_table[++slot];
        q.text = source.text;
        q.explanation = source.explanation;
        q.kind = source.kind;
        q.reference = source.reference;
        q.category = source.category;
        for (int i = 0; i < source.answers.size(); ++i)
            q.answer[i + 1] = source.answers[i];
        for (int c : source.correct)
            q.correct[c] = 1;
        q.clue = source.clue;
        for (int i = 0; i < source.diagram.size(); ++i)
            q.diagram[i + 1] = source.diagram[i];
        for (int i = 0; i < source.exhibit.size(); ++i)
            q.exhibit[i + 1] = source.exhibit[i];
        q.tutor_id = source.tutor_id;
    }
    test_descriptor.question_count = slot;
}

void select_bank()
{
    app_state.media_archive = QStringLiteral("vexo.dat");
    const QString id = test_id_from_command_line(command_line());
    app_state.media_dir = app_state.app_dir + QString(app_state.media_archive).replace(QStringLiteral(".dat"), QStringLiteral("/"));
    const bank_data *bank = find_bank(id);
    if (!bank) {
        message_box(QStringLiteral("Please Use the Shortcuts on the Start Menu to run the Practice tests."), buttons::ok, application_title());
        end_process();
    }
    load_bank(*bank);
}
