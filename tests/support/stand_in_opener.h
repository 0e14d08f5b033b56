#pragma once
// The desktop's opener, xdg-open, replaced for one test by a script first on PATH that
// records what it is handed and exits with the given status; with no status the desktop
// has no opener at all. PATH comes back when the test ends.
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

class stand_in_opener {
public:
    explicit stand_in_opener(std::optional<int> status);
    ~stand_in_opener();
    stand_in_opener(const stand_in_opener &) = delete;
    stand_in_opener &operator=(const stand_in_opener &) = delete;

    // What the opener was handed, one entry a run, oldest first.
    QStringList handed() const;
    // Waits until the opener has run so many times; false when it had not within 5 s.
    bool wait_for_runs(int runs) const;

private:
    QTemporaryDir folder_;
    QByteArray previous_path_;
};
