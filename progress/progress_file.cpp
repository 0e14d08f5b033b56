#include "progress/progress_file.h"
#include "quiz/selection.h"
#include "banks/records.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace {
// Far beyond a lifetime of quizzes (a record is a few kilobytes); a larger file is read
// from its end, newest records first.
constexpr qint64 read_limit = 16 * 1024 * 1024;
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
    const QString path = existing.isEmpty() ? progress_file_name(student_name) : existing;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        raise_error(err_path_file_access);
    char last = '\n';
    if (!existing.isEmpty()) {
        QFile in(existing);
        if (!in.open(QIODevice::ReadOnly))
            raise_error(err_path_file_access);
        while (!in.atEnd()) {
            const QByteArray chunk = in.read(1024 * 1024);
            if (chunk.isEmpty() || out.write(chunk) != chunk.size())
                raise_error(err_path_file_access);
            last = chunk.back();
        }
        if (in.error() != QFileDevice::NoError)
            raise_error(err_path_file_access);
    }
    // A torn last line stays a line of its own, which reading leaves out.
    QByteArray line = last == '\n' ? QByteArray() : crlf.toLatin1();
    line += record_line(record) + crlf.toLatin1();
    if (out.write(line) != line.size() || !out.commit())
        raise_error(err_path_file_access);
}

void delete_progress_file(const QString &student_name)
{
    // Files differing only in case all answer to the name.
    for (int variant = 0; variant < 8 && file_exists(progress_file_name(student_name)); ++variant)
        delete_file(progress_file_name(student_name));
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
