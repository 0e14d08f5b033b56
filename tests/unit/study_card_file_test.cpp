// The student's study file: its text, what reading trusts, and what it does with a file
// it cannot trust.
#include "study/card_file.h"
#include "platform/errors.h"
#include "tests/support/program_sandbox.h"
#include "tests/support/working_folder.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// A study-mode record with two cards, questions 3 and 12. Each card_state holds the due day, the
// interval, the ease and the streak, in the order the card lines print them.
const study_record record{true, {{3, card_state{QDate(2026, 1, 6), 1, 250, 1}}, {12, card_state{QDate(2026, 2, 19), 45, 350, 3}}}};
// The exact text expected for that record: a format line, then the mode line, then one card line
// each, giving question, ISO due day, interval, ease and streak. Every line ends in CR LF.
const char *const record_text = "vexo-cards 1\r\nstudy-mode 1\r\ncard 3 2026-01-06 1 250 1\r\ncard 12 2026-02-19 45 350 3\r\n";

TEST(study_card_file, text_holds_the_mode_and_every_card_and_reads_back)
{
    EXPECT_EQ(study_file_text(record), QString::fromLatin1(record_text));
    EXPECT_EQ(parse_study_file(record_text), record);
    // A file in study mode 0 with no cards reads as a default-built study_record.
    EXPECT_EQ(parse_study_file("vexo-cards 1\r\nstudy-mode 0\r\n"), study_record{});
}

TEST(study_card_file, anything_not_as_written_is_not_trusted)
{
    // Each case departs from a valid file in one way, which its name gives, and must parse to
    // std::nullopt rather than to a partial record.
    const struct {
        const char *name, *text;
    } cases[] = {
        {"empty", ""},
        {"other_format", "vexo-cards 2\r\nstudy-mode 1\r\n"},
        {"no_mode", "vexo-cards 1\r\n"},
        {"mode_neither_0_nor_1", "vexo-cards 1\r\nstudy-mode 2\r\n"},
        {"bare_line_feeds", "vexo-cards 1\nstudy-mode 1\n"},
        {"cut_in_a_line", "vexo-cards 1\r\nstudy-mode 1\r\ncard 3 2026-01-06 1 2"},
        {"blank_line", "vexo-cards 1\r\nstudy-mode 1\r\n\r\n"},
        {"no_such_day", "vexo-cards 1\r\nstudy-mode 1\r\ncard 3 2026-02-30 1 250 1\r\n"},
        {"question_0", "vexo-cards 1\r\nstudy-mode 1\r\ncard 0 2026-01-06 1 250 1\r\n"},
        {"question_1001", "vexo-cards 1\r\nstudy-mode 1\r\ncard 1001 2026-01-06 1 250 1\r\n"},
        {"signed_number", "vexo-cards 1\r\nstudy-mode 1\r\ncard +3 2026-01-06 1 250 1\r\n"},
        {"interval_beyond_a_year", "vexo-cards 1\r\nstudy-mode 1\r\ncard 3 2026-01-06 366 250 1\r\n"},
        {"ease_too_low", "vexo-cards 1\r\nstudy-mode 1\r\ncard 3 2026-01-06 1 129 1\r\n"},
        {"a_field_too_many", "vexo-cards 1\r\nstudy-mode 1\r\ncard 3 2026-01-06 1 250 1 1\r\n"},
        {"a_card_twice", "vexo-cards 1\r\nstudy-mode 1\r\ncard 3 2026-01-06 1 250 1\r\ncard 3 2026-01-07 1 250 1\r\n"},
    };
    // The bounds that fail here are question 0 and 1001, interval 366 and ease 129; a plus sign
    // before a number fails as well.
    for (const auto &c : cases)
        EXPECT_EQ(parse_study_file(c.text), std::nullopt) << c.name;
    // A 300 KiB line of 'x' after a valid header must also give std::nullopt.
    EXPECT_EQ(parse_study_file(QByteArray("vexo-cards 1\r\nstudy-mode 1\r\n") + QByteArray(300 * 1024, 'x') + "\r\n"), std::nullopt);
}

struct study_card_file_on_disk : testing::Test {
    program_sandbox sandbox;
    temporary_working_folder folder;

    static void put(const QString &name, const QByteArray &text)
    {
        QFile file(name);
        // An ASSERT inside a void helper returns only from put, not from the test, so a failed
        // open leaves the test running with the file unwritten.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    static QByteArray contents(const QString &name)
    {
        QFile file(name);
        // A missing or unreadable file gives empty bytes, which the comparisons then fail on.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(study_card_file_on_disk, written_record_reads_back_by_any_letter_case)
{
    // Reading before any file exists gives an empty record that is not untrusted. The write below
    // uses lower-case "bob" and the reads use upper-case "BOB", so the lookup has to match names
    // whatever their letter case.
    const read_outcome none = read_study_file(QStringLiteral("48101.BOB.cards"));
    EXPECT_EQ(none.record, study_record{});
    EXPECT_FALSE(none.untrusted);
    write_study_file(QStringLiteral("48101.bob.cards"), record);
    EXPECT_EQ(contents(QStringLiteral("48101.bob.cards")), QByteArray(record_text));
    const read_outcome read = read_study_file(QStringLiteral("48101.BOB.cards"));
    EXPECT_EQ(read.record, record);
    EXPECT_FALSE(read.untrusted);
    EXPECT_FALSE(QFile::exists(QStringLiteral("error.log")));
}

TEST_F(study_card_file_on_disk, untrusted_file_is_set_aside_with_a_line_in_the_error_log)
{
    const QString name = QStringLiteral("48101.BOB.cards");
    // "tomorrow" is not an ISO date, so this file cannot be trusted.
    put(name, "vexo-cards 1\r\nstudy-mode 1\r\ncard 3 tomorrow 1 250 1\r\n");
    const read_outcome first = read_study_file(name);
    EXPECT_TRUE(first.untrusted);
    EXPECT_EQ(first.record, study_record{});
    // The file is renamed with ".bad" added rather than copied: the original name is gone, and its
    // bytes are unchanged.
    EXPECT_EQ(first.set_aside_as, QStringLiteral("48101.BOB.cards.bad"));
    EXPECT_FALSE(QFile::exists(name));
    EXPECT_EQ(contents(first.set_aside_as), QByteArray("vexo-cards 1\r\nstudy-mode 1\r\ncard 3 tomorrow 1 250 1\r\n"));

    put(name, "garbage");
    // With ".bad" already taken, the next file set aside gets ".bad2", and the first one stays.
    EXPECT_EQ(read_study_file(name).set_aside_as, QStringLiteral("48101.BOB.cards.bad2"));
    EXPECT_TRUE(QFile::exists(QStringLiteral("48101.BOB.cards.bad")));

    const QList<QByteArray> lines = contents(QStringLiteral("error.log")).split('\n');
    ASSERT_EQ(lines.size(), 3); // two lines and the end of the last
    // Each log line holds the function name, the study321 code and the message naming both files,
    // joined by " - ".
    EXPECT_TRUE(lines[0].contains(" - read_study_file() - study321 - Invalid file format: 48101.BOB.cards set aside as 48101.BOB.cards.bad - "))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains("set aside as 48101.BOB.cards.bad2")) << lines[1].toStdString();
}

TEST_F(study_card_file_on_disk, a_file_that_cannot_be_written_raises)
{
    // A folder in the file's place cannot be replaced, by anyone.
    const QString name = QStringLiteral("48101.ANN.cards");
    QDir().mkdir(name);
    // The write has to throw app_error and leave the folder where it was.
    EXPECT_THROW(write_study_file(name, record), app_error);
    EXPECT_TRUE(QFileInfo(name).isDir());
}

} // namespace
