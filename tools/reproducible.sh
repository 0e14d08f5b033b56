#!/usr/bin/env bash
# tools/reproducible.sh [COMMIT]: builds the Debian package of one commit (default HEAD)
# twice, from two copies of its files in two differently named folders, and compares the
# two packages byte for byte. Run by hand; it takes two full builds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$root" rev-parse --verify "${1:-HEAD}^{commit}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
debs=()
for folder in one two; do
  mkdir -p "$work/$folder/source"
  git -C "$root" archive "$commit" | tar -x -C "$work/$folder/source"
  debs+=("$("$work/$folder/source/tools/package.sh" "$work/$folder/build" | tail -n 1)")
done
if cmp -s "${debs[0]}" "${debs[1]}"; then
  echo "reproducible: two builds of $commit made the same $(basename "${debs[0]}") ($(sha256sum <"${debs[0]}" | cut -c1-16)...)"
  exit 0
fi
echo "NOT reproducible: the two builds of $commit differ" >&2
dpkg-deb -R "${debs[0]}" "$work/a" && dpkg-deb -R "${debs[1]}" "$work/b"
diff -r "$work/a" "$work/b" >&2 || true
(cd "$work/a" && find . -type f -exec sha256sum {} +) | sort >"$work/a.sums"
(cd "$work/b" && find . -type f -exec sha256sum {} +) | sort >"$work/b.sums"
diff "$work/a.sums" "$work/b.sums" >&2 || echo "the files are the same; the archives differ (times, order or owners)" >&2
exit 1
