/*
 * Reads a question bank from its JSON text into bank_data, checking only its shape: which fields
 * are texts, how many items a list may hold, and the ranges of numbers. A failed check throws
 * std::runtime_error at once, with the message led by its place ("bank", or "question N" counted
 * from 1). So only the first fault in reading order is reported. parse_bank reads the top-level
 * fields in a fixed order and hands each question object to parse_question, which uses the same
 * helpers.
 */
#include "banks/bank_data.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

namespace {

std::runtime_error bank_fault(const QString &what)
{
    // Returned, not thrown, so each caller writes throw itself.
    return std::runtime_error(what.toStdString());
}

QString required_text(const QJsonObject &object, const char *field, const QString &where)
{
    // A missing field reads as undefined and fails isString just as a number or a list does, so
    // every required text must be present.
    const QJsonValue value = object.value(QLatin1String(field));
    if (!value.isString())
        throw bank_fault(where + QStringLiteral(": \"%1\" must be a text").arg(QLatin1String(field)));
    return value.toString();
}

QStringList text_list(const QJsonObject &object, const char *field, const QString &where, int most)
{
    const QJsonValue value = object.value(QLatin1String(field));
    // An absent list is an empty one. A present one that is not an array, or holds more than most
    // items, is refused before any item is read.
    if (value.isUndefined())
        return {};
    if (!value.isArray() || value.toArray().size() > most)
        throw bank_fault(where + QStringLiteral(": \"%1\" must be a list of at most %2 texts").arg(QLatin1String(field)).arg(most));
    QStringList texts;
    for (const QJsonValue &item : value.toArray()) {
        if (!item.isString())
            throw bank_fault(where + QStringLiteral(": \"%1\" must hold texts").arg(QLatin1String(field)));
        texts << item.toString();
    }
    return texts;
}

bank_question parse_question(const QJsonObject &object, const QString &where)
{
    bank_question q;
    q.kind = required_text(object, "kind", where);
    // A missing or non-number category reads as -1, falls outside 0 to 150 and is refused.
    q.category = object.value(QLatin1String("category")).toInt(-1);
    if (q.category < 0 || q.category > 150)
        throw bank_fault(where + QStringLiteral(": \"category\" must be a number from 0 to 150"));
    q.text = required_text(object, "text", where);
    q.answers = text_list(object, "answers", where, 6);
    // A missing or non-array "correct" gives no entries. An entry that is not a number reads as 0
    // and is refused. Only each number's range is checked here, not how many there are or whether
    // an answer of that number exists.
    for (const QJsonValue &item : object.value(QLatin1String("correct")).toArray()) {
        const int slot = item.toInt(0);
        if (slot < 1 || slot > 6)
            throw bank_fault(where + QStringLiteral(": \"correct\" must list answer numbers 1 to 6"));
        q.correct.push_back(slot);
    }
    q.explanation = required_text(object, "explanation", where);
    // reference, clue and tutor_id are optional: missing or non-text values become empty texts.
    q.reference = object.value(QLatin1String("reference")).toString();
    q.clue = object.value(QLatin1String("clue")).toString();
    q.diagram = text_list(object, "diagram", where, 3);
    q.exhibit = text_list(object, "exhibit", where, 3);
    q.tutor_id = object.value(QLatin1String("tutor_id")).toString();
    return q;
}

} // namespace

bank_data parse_bank(const QByteArray &json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw bank_fault(QStringLiteral("not a bank: %1 at offset %2").arg(error.errorString()).arg(error.offset));
    const QJsonObject root = document.object();
    const QString where = QStringLiteral("bank");
    bank_data bank;
    bank.test_id = required_text(root, "test_id", where);
    bank.catalogue_id = required_text(root, "catalogue_id", where);
    bank.test_name = required_text(root, "test_name", where);
    bank.test_title = required_text(root, "test_title", where);
    bank.release = required_text(root, "release", where);
    bank.description = required_text(root, "description", where);
    bank.author_email = required_text(root, "author_email", where);
    bank.feedback_email = required_text(root, "feedback_email", where);
    bank.categories = text_list(root, "categories", where, 150);
    // A missing or non-array "questions" gives an empty list. An item that is not an object reads
    // as an empty one and fails on its "kind".
    const QJsonArray questions = root.value(QLatin1String("questions")).toArray();
    if (questions.size() > 900)
        throw bank_fault(QStringLiteral("a bank holds at most 900 questions"));
    for (int i = 0; i < questions.size(); ++i)
        bank.questions.push_back(parse_question(questions[i].toObject(), QStringLiteral("question %1").arg(i + 1)));
    return bank;
}
