#!/bin/sh
# appstream_check.sh PREFIX COMPONENT_ID WORK
#
# The software-centre entry of the installation in PREFIX as a distribution's tools take
# it: it passes `appstreamcli validate --pedantic`, and `appstreamcli compose` on the
# installed tree makes a catalogue component of it with its icon. The maker's web site
# answers nothing, so neither tool goes on the network.
set -u
prefix=$1 component=$2 work=$3
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

metainfo=$prefix/share/metainfo/$component.metainfo.xml
report=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1) || fail "appstreamcli validate: $report"
echo "$report" | grep -q '^[EW]:' && fail "appstreamcli validate reports: $report"
echo "$report"

# compose reads PREFIX/share from a tree of its own.
rm -rf "$work"
mkdir -p "$work/tree"
cp -a "$prefix" "$work/tree/usr"
composed=$(appstreamcli compose --no-net --no-color --origin=vexo --result-root="$work/out" --hints-dir="$work/hints" \
    "$work/tree" 2>&1) || fail "appstreamcli compose: $composed"
catalogue=$(find "$work/out" -name 'vexo.xml.gz' | head -n 1)
if [ -z "$catalogue" ]; then
    fail "compose made no catalogue: $composed"
else
    xml=$(gzip -dc "$catalogue")
    echo "$xml" | grep -q "<id>$component</id>" || fail "the catalogue lacks $component: $xml"
    for id in 48101 48103 48104; do
        echo "$xml" | grep -q "<launchable type=\"desktop-id\">$component.test$id.desktop</launchable>" ||
            fail "the catalogue lacks the launcher of test $id"
    done
    icon=$(echo "$xml" | sed -n 's:.*<icon type="cached"[^>]*width="64"[^>]*>\([^<]*\)</icon>.*:\1:p' | head -n 1)
    if [ -z "$icon" ]; then
        fail "the component has no cached 64x64 icon: $xml"
    elif [ -z "$(find "$work/out" -path "*64x64*" -name "$icon")" ]; then
        fail "the cached icon $icon was not written"
    fi
    echo "$xml" | grep -q '<release .*version="[^"]*"' || fail "the component has no releases"
fi
# The hints file lists every tag compose knows, then what it found in the tree. Only the
# note that the maker's top-level domain is unknown to the validator may be found.
found=$(sed -n '/^- Unit:/,$ s/^ *- tag: //p' "$work/hints/vexo.hints.yaml" 2>/dev/null | grep -vx 'asv-cid-maybe-not-rdns')
[ -z "$found" ] || fail "compose reports: $found"

if [ $failures -ne 0 ]; then
    echo "$failures checks failed"
    exit 1
fi
echo "software-centre entry checked"
