/*
 * File operations on POSIX calls: paths are first matched without regard to case by resolve_path,
 * a whole-file write goes to a locked copy with a random name beside the target and is renamed
 * over it, and appends and reads refuse anything but a regular file. Each failure is raised as an
 * app_error whose description names the absolute path and the system's reason, and descriptor
 * closes an opened file on every way out, a throw included.
 */
#include "platform/files.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include "platform/errors.h"
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString program_folder_override;

const QString not_a_file = QStringLiteral("not a regular file");

QString system_reason(int number)
{
    return QString::fromLocal8Bit(std::strerror(number));
}

// The failure's description names the file and why, for the error log and the student.
[[noreturn]] void raise_file_error(int number, const QString &path, const QString &reason)
{
    // Example: err_path_file_access, "error.log" and ENOSPC give "Path/File access error:
    // /work/error.log: No space left on device" when the working folder is /work.
    raise_error(number, error_description(number) + QStringLiteral(": ") + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())
                            + QStringLiteral(": ") + reason);
}

// An open file descriptor, closed when it goes out of scope.
class descriptor {
public:
    explicit descriptor(int fd) : fd_(fd) {}
    ~descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    descriptor(const descriptor &) = delete;
    descriptor &operator=(const descriptor &) = delete;
    int get() const { return fd_; }
    // Closes now and tells whether the close succeeded (a late write error shows here).
    bool close()
    {
        // fd_ is cleared first so the destructor never closes the number again, even when this
        // close fails.
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

int open_path(const QString &path, int flags, mode_t mode = 0)
{
    int fd;
    // Retried when a signal interrupts the call.
    do
        fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

bool is_regular(int fd)
{
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

bool write_all(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes also counts as failure, so a write that makes no progress cannot loop
        // forever.
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// A copy being written is locked by its writer for as long as the writer lives; one
// whose lock can be taken was left by a writer that stopped, and is removed.
void remove_stray_copies(const QString &target)
{
    const QFileInfo info(target);
    // A dot and six letters or digits, as random_suffix makes; the name is escaped so its dots
    // match only dots.
    static const QString suffix = QStringLiteral("\\.[A-Za-z0-9]{6}");
    const QRegularExpression stray(QRegularExpression::anchoredPattern(QRegularExpression::escape(info.fileName()) + suffix));
    const QDir folder = info.absoluteDir();
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!stray.match(name).hasMatch())
            continue;
        const QString path = folder.filePath(name);
        // O_NONBLOCK and O_NOFOLLOW stop a FIFO from blocking and a link from being followed; only
        // a regular file is unlinked.
        descriptor copy(open_path(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW));
        // LOCK_NB fails at once on a copy that a live writer still holds, and that copy is kept.
        if (copy.get() >= 0 && is_regular(copy.get()) && ::flock(copy.get(), LOCK_EX | LOCK_NB) == 0)
            ::unlink(QFile::encodeName(path).constData());
    }
}

QString random_suffix()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix = QStringLiteral(".");
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return suffix;
}

// A new file beside the target, locked, under a name no one else uses. The lock is taken
// before the name is trusted: a cleaner may have removed the file in between.
int create_locked_copy(const QString &target, QString &copy_path)
{
    // O_EXCL fails on a taken name and only EEXIST leads to another try; after 100 tries errno is
    // set to EEXIST.
    for (int attempt = 0; attempt < 100; ++attempt) {
        copy_path = target + random_suffix();
        const int fd = open_path(copy_path, O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        struct stat opened {}, named {};
        // The name must still lead to the locked inode: if a cleaner removed the file before the
        // lock was held, the name is free or another's, and a new name is tried.
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &opened) == 0
            && ::stat(QFile::encodeName(copy_path).constData(), &named) == 0 && opened.st_ino == named.st_ino
            && opened.st_dev == named.st_dev)
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}
} // namespace

QString resolve_path(const QString &path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const bool absolute = path.startsWith(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    for (const QString &part : parts) {
        const QDir dir(current.isEmpty() ? QStringLiteral(".") : current);
        QString match;
        if (part != QLatin1String(".") && part != QLatin1String("..")) {
            const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString &entry : entries)
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    match = entry;
                    if (entry == part)
                        break;
                }
        }
        // One part without a match gives up: the path comes back exactly as passed, and "." or
        // ".." in a path that does not exist always ends here.
        if (match.isEmpty())
            return path;
        // Example: "/tmp/Quiz/a.TXT" with /tmp/quiz/A.txt on disk builds "/", "/tmp", "/tmp/quiz",
        // then "/tmp/quiz/A.txt".
        current += (current.isEmpty() || current.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + match;
    }
    return current;
}

bool file_exists(const QString &path)
{
    return QFileInfo(resolve_path(path)).isFile();
}

void delete_file(const QString &path)
{
    const QString found = resolve_path(path);
    // ENOENT is no error: deleting a file that is already gone succeeds.
    if (::unlink(QFile::encodeName(found).constData()) != 0 && errno != ENOENT)
        raise_file_error(err_path_file_access, found, system_reason(errno));
}

QString set_aside_file(const QString &path)
{
    const QString found = resolve_path(path);
    for (int n = 1;; ++n) {
        // For "hist.dat": "hist.dat.bad", then "hist.dat.bad2", "hist.dat.bad3"; the first name no
        // file holds is used.
        const QString candidate = found + QStringLiteral(".bad") + (n == 1 ? QString() : QString::number(n));
        if (!file_exists(candidate))
            return QFile::rename(found, candidate) ? candidate : QString();
    }
}

void replace_file(const QString &path, const QByteArray &bytes, disk_sync sync)
{
    const QString target = resolve_path(path);
    remove_stray_copies(target);
    QString copy_path;
    descriptor copy(create_locked_copy(target, copy_path));
    if (copy.get() < 0)
        raise_file_error(err_path_file_access, target, system_reason(errno));
    // Each failure after the copy exists removes it before raising, so the target keeps its old
    // content.
    const auto fail = [&](int reason) {
        ::unlink(QFile::encodeName(copy_path).constData());
        raise_file_error(err_path_file_access, target, system_reason(reason));
    };
    // The file keeps the permissions it had; a new one gets the user's default.
    struct stat old {};
    // Only the permission bits of an existing regular file carry over.
    if (::stat(QFile::encodeName(target).constData(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(copy.get(), old.st_mode & 07777);
    if (!write_all(copy.get(), bytes.constData(), bytes.size()))
        fail(errno);
    if (sync == disk_sync::wait && ::fsync(copy.get()) != 0)
        fail(errno);
    // Renamed while still locked, so no cleaner can take the copy for a stray meanwhile.
    if (::rename(QFile::encodeName(copy_path).constData(), QFile::encodeName(target).constData()) != 0)
        fail(errno);
    // The lock holds until after the rename; a close error is still raised although the new
    // content is then in place.
    if (!copy.close())
        raise_file_error(err_path_file_access, target, system_reason(errno));
}

void write_text_file(const QString &path, const QString &text)
{
    replace_file(path, text.toUtf8());
}

void append_to_file(const QString &path, const QByteArray &bytes)
{
    // The path is used as given, not resolved; O_NONBLOCK makes opening a FIFO return at once
    // instead of waiting.
    descriptor file(open_path(path, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK, 0666));
    if (file.get() < 0)
        raise_file_error(err_path_file_access, path, system_reason(errno));
    struct stat before {};
    if (::fstat(file.get(), &before) != 0 || !S_ISREG(before.st_mode))
        raise_file_error(err_path_file_access, path, not_a_file);
    if (!write_all(file.get(), bytes.constData(), bytes.size())) {
        const int reason = errno;
        // A full disk may take part of the bytes: they are taken back, no half line stays.
        [[maybe_unused]] const int taken_back = ::ftruncate(file.get(), before.st_size);
        raise_file_error(err_path_file_access, path, system_reason(reason));
    }
    if (!file.close())
        raise_file_error(err_path_file_access, path, system_reason(errno));
}

QByteArray read_file_start(const QString &path, qint64 limit)
{
    const QString found = resolve_path(path);
    // O_NONBLOCK lets a FIFO open without waiting for a writer, so the regular-file check below
    // can refuse it.
    descriptor file(open_path(found, O_RDONLY | O_NONBLOCK));
    if (file.get() < 0) {
        const int reason = errno;
        raise_file_error(reason == ENOENT ? err_file_not_found : err_path_file_access, found, system_reason(reason));
    }
    if (!is_regular(file.get()))
        raise_file_error(err_path_file_access, found, not_a_file);
    QByteArray bytes;
    qint64 have = 0;
    while (have < limit) {
        // Grows by 64 KiB, never past limit: a limit of 100000 reads into 65536 bytes, then
        // 100000.
        bytes.resize(std::min<qint64>(limit, have + 65536));
        const ssize_t got = ::read(file.get(), bytes.data() + have, static_cast<size_t>(bytes.size() - have));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            raise_file_error(err_path_file_access, found, system_reason(errno));
        if (got == 0)
            break;
        have += got;
    }
    bytes.resize(have);
    return bytes;
}

QString program_folder()
{
    if (!program_folder_override.isEmpty())
        return program_folder_override;
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

void set_program_folder(const QString &folder)
{
    program_folder_override = folder;
}
