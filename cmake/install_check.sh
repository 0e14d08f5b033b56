#!/bin/sh
# install_check.sh CMAKE BUILD_DIR WORK PROGRAM_DIR DATA_DIR HHC COMPONENT_ID
#
# Installs the build into WORK/prefix and checks the installation as a student meets it:
# the program folder holds the programs and links to the architecture-independent files
# in the data folder, the launchers pass desktop-file-validate and carry their desktop
# IDs, the icon sizes match their folders, the help is whole, the command answers --help
# and --version, and each launcher's command starts the installed program in a working
# folder of its own ($XDG_DATA_HOME/vexo), whose help follows the installed one, without
# writing into the installation. WORK/prefix is left for the tests that follow.
set -u
cmake=$1 build=$2 work=$3 program_rel=$4 data_rel=$5 hhc=$6 component=$7
prefix=$work/prefix
program=$prefix/$program_rel
data=$prefix/$data_rel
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
# Only the programs themselves live in the program folder; the rest are relative links
# into the data folder.
for entry in "$program"/*; do
    name=${entry##*/}
    case $name in
    vexo-app | kelvo_study_saver.scr)
        [ -f "$entry" ] && [ ! -L "$entry" ] || fail "$name is not a program in the program folder" ;;
    *)
        target=$(readlink "$entry")
        case $target in
        /* | "") fail "$name in the program folder is not a relative link" ;;
        esac
        [ "$(readlink -f "$entry")" = "$(readlink -f "$data/$name")" ] || fail "$name does not lead to the data folder" ;;
    esac
done
[ -x "$prefix/bin/vexo" ] || fail "bin/vexo is not an executable command"

# The student of this test, with a home and configuration of its own.
export HOME="$work/home"
export XDG_CONFIG_HOME="$work/config"
export XDG_CACHE_HOME="$work/cache"
export XDG_DATA_HOME="$work/data-terminal"
mkdir -p "$HOME"

# --- The command for a terminal user.
help=$("$prefix/bin/vexo" --help 2>&1) || fail "vexo --help failed"
for id in 48101 48103 48104; do
    echo "$help" | grep -q "^  $id  OSA-210 .* Test [123]$" || fail "vexo --help does not name test $id: $help"
done
[ "$("$prefix/bin/vexo" --version 2>&1)" = "vexo $(sed -n 's/^vexo (\([^)]*\)).*/\1/p;q' "$(dirname "$hhc")/../desktop/debian/changelog")" ] ||
    fail "vexo --version does not give the changelog's version: $("$prefix/bin/vexo" --version 2>&1)"
# An unknown option is named on the terminal before the program's own message, which
# waits for its OK here; the program is ended once the terminal has had its say.
"$prefix/bin/vexo" --fullscreen 48101 >/dev/null 2>"$work/unknown-option.txt" &
pid=$!
waited=0
while ! grep -q . "$work/unknown-option.txt" && [ $waited -lt 100 ] && kill -0 $pid 2>/dev/null; do
    sleep 0.1
    waited=$((waited + 1))
done
sleep 0.5
kill -0 $pid 2>/dev/null || fail "vexo --fullscreen ended without the program's message"
kill $pid 2>/dev/null
wait $pid 2>/dev/null
grep -q "^vexo: Unknown option 'fullscreen'\.$" "$work/unknown-option.txt" ||
    fail "vexo --fullscreen does not name the unknown option on the terminal: $(cat "$work/unknown-option.txt")"

# --- Icons: every PNG has the size its folder names (the width and height of its header).
[ -f "$prefix/share/icons/hicolor/scalable/apps/$component.svg" ] || fail "no scalable icon"
[ -f "$prefix/share/icons/hicolor/48x48/apps/$component.png" ] || fail "no 48x48 icon"
[ -f "$prefix/share/metainfo/$component.metainfo.xml" ] || fail "no software-centre entry"
for png in "$prefix"/share/icons/hicolor/*x*/apps/$component.png; do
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
    find "$prefix" -printf '%P %s %T@\n' | sort >"$1"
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
    rm -f "$2/file.wrt" "$2/error.log" # from an earlier start in the same folder
    start_launcher "$1" "$2" || fail "$3: the program did not stay on its welcome screen"
    [ "$(cat "$2/file.wrt" 2>/dev/null)" = "$(printf 'TEST\r')" ] || fail "$3: no write probe in $2"
    # One line, for the missing optional background picture: every other step of the
    # welcome screen's start-up found what it reads.
    lines=$(cat "$2/error.log" 2>/dev/null | wc -l)
    [ "$lines" = 1 ] && grep -q ' - Welcome form load() - Welcome53 - File not found - ' "$2/error.log" ||
        fail "$3: the error log is not the single line of an ordinary start: $(cat "$2/error.log" 2>/dev/null)"
}

number=0
for id in 48101 48103 48104; do
    number=$((number + 1))
    desktop=$prefix/share/applications/$component.test$id.desktop
    if [ ! -f "$desktop" ]; then
        fail "no launcher for test $id"
        continue
    fi
    report=$("${DESKTOP_FILE_VALIDATE:-desktop-file-validate}" "$desktop" 2>&1) || fail "$id: desktop-file-validate: $report"
    [ -z "$report" ] || fail "$id: desktop-file-validate: $report"
    grep -qx "Name=OSA-210 Practice Test $number" "$desktop" || fail "$id: not named OSA-210 Practice Test $number"
    grep -qx "Exec=$prefix/bin/vexo $id" "$desktop" || fail "$id: does not run $prefix/bin/vexo $id"
    grep -qx "Icon=$component" "$desktop" || fail "$id: not the program's icon"
    grep -qx "StartupWMClass=$component.test$id" "$desktop" || fail "$id: windows are not told to belong to the launcher"

    # A fresh data home: the working folder is made and gets the help file.
    export XDG_DATA_HOME="$work/data-$id"
    folder=$XDG_DATA_HOME/vexo
    working_folder_after_start "$desktop" "$folder" "$id"
    for file in kelvo.chm oemsplash.gif; do
        if [ -f "$program/$file" ]; then
            [ -L "$folder/$file" ] && cmp -s "$program/$file" "$folder/$file" ||
                fail "$id: $file in the working folder is not a link to the installed one"
        fi
    done
done
launcher=$prefix/share/applications/$component.test48101.desktop

# The help of a working folder follows an upgrade of the installed help.
folder=$XDG_DATA_HOME/vexo
cp -p "$data/kelvo.chm" "$work/kelvo.chm.saved"
printf 'ITSF the help of the next version' >"$data/kelvo.chm"
working_folder_after_start "$launcher" "$folder" "48104 after an upgrade"
cmp -s "$data/kelvo.chm" "$folder/kelvo.chm" || fail "the working folder's help did not follow the upgrade"
cp -p "$work/kelvo.chm.saved" "$data/kelvo.chm"

# An unusable data home falls back to ~/.local/share. What the student has there stays;
# a copy an earlier version made, and a link to a help file that is gone, give way to links.
export XDG_DATA_HOME=relative/data
folder=$HOME/.local/share/vexo
mkdir -p "$folder"
echo "the student's own copy" >"$folder/kelvo.chm"
ln -s "$work/no such folder/oemsplash.gif" "$folder/oemsplash.gif"
working_folder_after_start "$launcher" "$folder" "48101 again"
[ ! -L "$folder/kelvo.chm" ] && [ "$(cat "$folder/kelvo.chm")" = "the student's own copy" ] ||
    fail "the launcher replaced a file of the working folder"
[ "$(readlink "$folder/oemsplash.gif")" = "$program/oemsplash.gif" ] || fail "a link that led nowhere was not renewed"
rm "$folder/kelvo.chm" "$folder/oemsplash.gif"
cp "$program/kelvo.chm" "$folder/kelvo.chm"
working_folder_after_start "$launcher" "$folder" "48101 with an earlier copy"
[ -L "$folder/kelvo.chm" ] || fail "a copy of the installed help made by an earlier version was not replaced by a link"

snapshot "$work/program-after.txt"
cmp -s "$work/program-before.txt" "$work/program-after.txt" ||
    fail "the program folder changed: $(diff "$work/program-before.txt" "$work/program-after.txt")"

if [ $failures -ne 0 ]; then
    echo "$failures checks failed"
    exit 1
fi
echo "installation checked"
