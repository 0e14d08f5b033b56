#!/bin/sh
# install_check.sh CMAKE BUILD_DIR WORK PROGRAM_DIR HHC
#
# Installs the build into WORK/prefix and checks the installation as a student meets it:
# the launchers pass desktop-file-validate, the icon sizes match their folders, the help
# is whole, and each launcher's command starts the installed program in a working folder
# of its own ($XDG_DATA_HOME/vexo), set up with the help file, without writing into the
# program folder. WORK/prefix is left for the scenario that follows.
set -u
cmake=$1 build=$2 work=$3 program_rel=$4 hhc=$5
prefix=$work/prefix
program=$prefix/$program_rel
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

rm -rf "$work"
mkdir -p "$work"
if ! "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    echo "FAIL: cmake --install"
    exit 1
fi

for file in vexo-app EULA.txt kelvo.chm help/index.html q_bottom.ini vexo/blank.htm vexo/Question_active.gif; do
    [ -f "$program/$file" ] || fail "the program folder lacks $file"
done
[ -x "$prefix/bin/vexo" ] || fail "bin/vexo is not an executable command"

# --- Icons: every PNG has the size its folder names (the width and height of its header).
[ -f "$prefix/share/icons/hicolor/scalable/apps/vexo.svg" ] || fail "no scalable icon"
[ -f "$prefix/share/icons/hicolor/48x48/apps/vexo.png" ] || fail "no 48x48 icon"
for png in "$prefix"/share/icons/hicolor/*x*/apps/vexo.png; do
    folder=$(basename "$(dirname "$(dirname "$png")")")
    set -- $(od -An -tu1 -j16 -N8 "$png")
    size="$(($1 * 16777216 + $2 * 65536 + $3 * 256 + $4))x$(($5 * 16777216 + $6 * 65536 + $7 * 256 + $8))"
    [ "$size" = "$folder" ] || fail "icon $png is $size"
done

# --- Help: every page is in the contents of kelvo.chm, every link between pages resolves.
for page in "$program"/help/*.html; do
    name=$(basename "$page")
    grep -q "value=\"$name\"" "$hhc" || fail "help page $name is not in the contents"
    for link in $(grep -o 'href="[^":]*"' "$page" | sed 's/^href="//; s/"$//'); do
        target=${link%%#*}
        anchor=${link#"$target"}
        anchor=${anchor#\#}
        [ -n "$target" ] || target=$name
        if [ ! -f "$program/help/$target" ]; then
            fail "help page $name links to the missing $target"
        elif [ -n "$anchor" ] && ! grep -q "id=\"$anchor\"" "$program/help/$target"; then
            fail "help page $name links to the missing $target#$anchor"
        fi
    done
done

# --- Launchers.
snapshot() { # file
    find "$program" -printf '%P %s %T@\n' | sort >"$1"
}
snapshot "$work/program-before.txt"

# Starts the launcher's command, waits for the welcome screen's write probe in the
# working folder (the bank is loaded and the welcome screen set up by then), checks the
# program is still running on it, and ends it.
start_launcher() { # desktop-file working-folder
    probe=$2/file.wrt
    exec_line=$(sed -n 's/^Exec=//p' "$1")
    eval "set -- $exec_line"
    "$@" >"$work/program.log" 2>&1 &
    pid=$!
    waited=0
    while [ ! -f "$probe" ] && [ $waited -lt 300 ] && kill -0 $pid 2>/dev/null; do
        sleep 0.1
        waited=$((waited + 1))
    done
    sleep 1
    if kill -0 $pid 2>/dev/null; then
        kill $pid
        wait $pid 2>/dev/null
        return 0
    fi
    wait $pid 2>/dev/null
    cat "$work/program.log"
    return 1
}
working_folder_after_start() { # desktop-file working-folder test-id
    start_launcher "$1" "$2" || fail "$3: the program did not stay on its welcome screen"
    [ "$(cat "$2/file.wrt" 2>/dev/null)" = "$(printf 'TEST\r')" ] || fail "$3: no write probe in $2"
    # One line, for the missing optional background picture: every other step of the
    # welcome screen's start-up found what it reads.
    lines=$(cat "$2/error.log" 2>/dev/null | wc -l)
    [ "$lines" = 1 ] && grep -q ' - Welcome form load() - Welcome53 - File not found - ' "$2/error.log" ||
        fail "$3: the error log is not the single line of an ordinary start: $(cat "$2/error.log" 2>/dev/null)"
}

export HOME="$work/home"
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$HOME"
number=0
for id in 48101 48103 48104; do
    number=$((number + 1))
    desktop=$prefix/share/applications/vexo-$id.desktop
    if [ ! -f "$desktop" ]; then
        fail "no launcher for test $id"
        continue
    fi
    report=$("${DESKTOP_FILE_VALIDATE:-desktop-file-validate}" "$desktop" 2>&1) || fail "$id: desktop-file-validate: $report"
    [ -z "$report" ] || fail "$id: desktop-file-validate: $report"
    grep -qx "Name=OSA-210 Practice Test $number" "$desktop" || fail "$id: not named OSA-210 Practice Test $number"
    grep -qx "Exec=$prefix/bin/vexo $id" "$desktop" || fail "$id: does not run $prefix/bin/vexo $id"
    grep -qx "Icon=vexo" "$desktop" || fail "$id: not the vexo icon"

    # A fresh data home: the working folder is made and gets the help file.
    export XDG_DATA_HOME="$work/data-$id"
    folder=$XDG_DATA_HOME/vexo
    working_folder_after_start "$desktop" "$folder" "$id"
    for file in kelvo.chm oemsplash.gif; do
        if [ -f "$program/$file" ]; then
            cmp -s "$program/$file" "$folder/$file" || fail "$id: $file was not copied into the working folder"
        fi
    done
done

# An unusable data home falls back to ~/.local/share; what the student has there stays.
export XDG_DATA_HOME=relative/data
folder=$HOME/.local/share/vexo
mkdir -p "$folder"
echo "the student's own copy" >"$folder/kelvo.chm"
working_folder_after_start "$prefix/share/applications/vexo-48101.desktop" "$folder" "48101 again"
[ "$(cat "$folder/kelvo.chm")" = "the student's own copy" ] || fail "the launcher replaced a file of the working folder"

snapshot "$work/program-after.txt"
cmp -s "$work/program-before.txt" "$work/program-after.txt" ||
    fail "the program folder changed: $(diff "$work/program-before.txt" "$work/program-after.txt")"

if [ $failures -ne 0 ]; then
    echo "$failures checks failed"
    exit 1
fi
echo "installation checked"
