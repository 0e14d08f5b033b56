#include "progress/progress_file.h"
#include "quiz/selection.h"
#include "banks/records.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {
// Far beyond a lifetime of quizzes (a record is a few kilobytes); a larger file is read
// from its end, newest records first.
constexpr qint64 read_limit = 16 * 1024 * 1024;
// A file this large is not added to: it would have to be cut.
constexpr qint64 write_limit = 64 * 1024 * 1024;
// No record comes near this; a longer line is not read into the parser.
constexpr qsizetype longest_line = 256 * 1024;

// The existing file, when it may be used: a plain file whose real place is in the working
// folder (a link out of it is never followed). Empty when there is no file; raises when
// there is one that may not be used.
QString usable_file(const QString &student_name)
{
    const QFileInfo info(resolve_path(progress_file_name(student_name)));
    if (!info.exists() && !info.isSymLink())
        return {};
    const QString folder = QDir::current().canonicalPath() + QLatin1Char('/');
    const QString real = info.canonicalFilePath();
    if (!info.isFile() || real.isEmpty() || !real.startsWith(folder) || real.mid(folder.size()).contains(QLatin1Char('/')))
        raise_error(err_path_file_access);
    return info.filePath();
}
} // namespace

QString progress_file_name(const QString &student_name)
{
    return test_descriptor.test_id + QLatin1Char('.') + trim(cleaned_student_name(student_name)) + QStringLiteral(".progress");
}

void append_progress_record(const QString &student_name, const progress_record &record)
{
    const QString existing = usable_file(student_name);
    QByteArray content;
    if (!existing.isEmpty()) {
        content = read_file_start(existing, write_limit + 1);
        if (content.size() > write_limit) // never cut what is there
            raise_error(err_path_file_access);
    }
    // A torn last line stays a line of its own, which reading leaves out.
    if (!content.isEmpty() && !content.endsWith('\n'))
        content += crlf.toLatin1();
    content += record_line(record) + crlf.toLatin1();
    replace_file(existing.isEmpty() ? progress_file_name(student_name) : existing, content);
}

int delete_progress_file(const QString &student_name)
{
    int deleted = 0;
    // Files differing only in case all answer to the name.
    for (; deleted < 8 && file_exists(progress_file_name(student_name)); ++deleted)
        delete_file(progress_file_name(student_name));
    return deleted;
}

progress_read read_progress(const QString &student_name)
{
    QString path;
    try {
        path = usable_file(student_name);
    } catch (const app_error &) {
        progress_read refused;
        refused.refused = true;
        return refused;
    }
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        progress_read refused;
        refused.refused = true;
        return refused;
    }
    const bool too_large = file.size() > read_limit;
    if (too_large)
        file.seek(file.size() - read_limit);
    progress_read read = parse_progress(file.read(read_limit), too_large);
    read.shortened = too_large;
    if (file.error() != QFileDevice::NoError)
        read.refused = true;
    return read;
}

progress_read parse_progress(const QByteArray &bytes, bool from_middle)
{
    progress_read read;
    QList<QByteArray> lines = bytes.split('\n');
    if (from_middle && !lines.isEmpty())
        lines.removeFirst();
    for (const QByteArray &raw : lines) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty())
            continue;
        const std::optional<progress_record> record = line.size() <= longest_line ? parse_record_line(line) : std::nullopt;
        if (record)
            read.records << *record;
        else
            ++read.unreadable_lines;
    }
    // A clock put back, or lines moved by hand, still give a trend that runs forward.
    std::stable_sort(read.records.begin(), read.records.end(),
                     [](const progress_record &a, const progress_record &b) { return a.finished < b.finished; });
    return read;
}
