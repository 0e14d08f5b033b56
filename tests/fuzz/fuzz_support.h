#pragma once
// What the harnesses share: a folder of their own (the working folder, the program folder
// and the settings store), a property check that stops the run with what broke, and
// helpers that take texts from the fuzzer's bytes.
#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>

// The working folder, which is also the program folder, and $XDG_CONFIG_HOME beside it;
// made once per harness run.
QString fuzz_folder();

// Stops the run when a property does not hold: libFuzzer keeps the input that broke it.
#define FUZZ_CHECK(condition, what)                                                                                               \
    do {                                                                                                                          \
        if (!(condition)) {                                                                                                       \
            std::fprintf(stderr, "property broken: %s (%s)\n", #condition, what);                                                   \
            std::abort();                                                                                                         \
        }                                                                                                                         \
    } while (false)

inline QString text_of(const std::string &bytes)
{
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

inline QByteArray bytes_of(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

inline QByteArray bytes_of(const std::string &bytes)
{
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Puts a fixture file in place for the code under test to read (plainly: the harness's own
// files need not be written the program's careful way).
void put_file(const QString &path, const QByteArray &bytes);
