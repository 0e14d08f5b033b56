#!/bin/sh
# help_stamp_check.sh CHMCMD CHM_STAMP HELP_DIR WORK
#
# The help compiler stamps its time of day into kelvo.chm; chm_stamp writes a given time
# in its place. Two compilations a moment apart, stamped with one time, are the same file,
# and the header carries that time (milliseconds of the day, big-endian, at offset 16).
set -u
chmcmd=$1 stamp=$2 help=$3 work=$4
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

rm -rf "$work"
mkdir -p "$work"
for side in a b; do
    cp -r "$help" "$work/$side"
    (cd "$work/$side" && "$chmcmd" --verbosity 0 kelvo.hhp >/dev/null 2>&1) || fail "chmcmd failed in $side"
    sleep 1
done
epoch=1797124800 # 01:20:00 of its day: 4800000 ms, 0x00493e00
for side in a b; do
    "$stamp" "$work/$side/kelvo.chm" $epoch || fail "chm_stamp failed on $side"
done
cmp "$work/a/kelvo.chm" "$work/b/kelvo.chm" || fail "two compilations stamped with one time differ"
[ "$(od -An -tx1 -j16 -N4 "$work/a/kelvo.chm" | tr -d ' \n')" = "00493e00" ] || fail "the header does not carry the time"

printf 'not a help file' >"$work/other"
"$stamp" "$work/other" $epoch 2>/dev/null && fail "chm_stamp took a file that is not compiled help"
[ "$(cat "$work/other")" = "not a help file" ] || fail "chm_stamp changed a file it refused"

if [ $failures -ne 0 ]; then
    echo "$failures checks failed"
    exit 1
fi
echo "help file stamped reproducibly"
