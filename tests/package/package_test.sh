#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a temporary root and plays the installed game
# from there with its installed assets; checks the desktop entry, the AppStream data, the
# man pages and the versions, and that lintian finds no error. Exits 77 (skipped) with a
# line saying why where the packaging tools are missing.
#
#   bash tests/package/package_test.sh --version X.Y.Z [--build DIR]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
version=""
build="$root/build-package"
while (($#)); do
  case "$1" in
    --version) version=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    *) echo "package test: unknown option $1" >&2; exit 2 ;;
  esac
done
[[ -n "$version" ]] || { echo "package test: --version is required" >&2; exit 2; }

for tool in dpkg-deb dpkg-shlibdeps cpack file help2man lintian desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null; then
    echo "package test: skipped: $tool is missing (scripts/setup.sh installs the packaging tools)"
    exit 77
  fi
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "package test: FAILED: $*" >&2; exit 1; }

out=$(bash "$root/scripts/package.sh" --build "$build" --lintian 2>&1) || { printf '%s\n' "$out"; fail "scripts/package.sh"; }
printf '%s\n' "$out" | grep -E "^[EW]: " || true
deb=$(printf '%s\n' "$out" | tail -n 1)
[[ -f "$deb" ]] || fail "no package at '$deb'"
[[ "$(basename "$deb")" == shelter_"$version"_*.deb ]] || fail "package $deb does not carry version $version"

# The computed dependencies name the libraries the game links.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2 libbullet fonts-wqy-microhei; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

dpkg-deb -x "$deb" "$tmp/root"
usr="$tmp/root/usr"
for f in games/shelter games/shelter-design share/shelter/assets/scenes/shelter.json \
         share/applications/game.shelter.Shelter.desktop share/metainfo/game.shelter.Shelter.metainfo.xml \
         share/icons/hicolor/48x48/apps/shelter.png share/icons/hicolor/256x256/apps/shelter.png \
         share/icons/hicolor/scalable/apps/shelter.svg share/man/man6/shelter.6.gz \
         share/man/man1/shelter-design.1.gz share/doc/shelter/copyright share/doc/shelter/changelog.gz; do
  [[ -e "$usr/$f" ]] || fail "the package lacks /usr/$f"
done

desktop-file-validate "$usr/share/applications/game.shelter.Shelter.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$usr/share/metainfo/game.shelter.Shelter.metainfo.xml" || fail "appstreamcli validate"
man6=$(zcat "$usr/share/man/man6/shelter.6.gz")
grep -q '^\.SH OPTIONS' <<<"$man6" && grep -q 'headless' <<<"$man6" || fail "the man page lacks the options"
grep -q '^\.SH "SCRIPTED INPUT"' <<<"$man6" && grep -q '^\.SH "LOCKSTEP CONTROL"' <<<"$man6" ||
  fail "the man page lacks the scripted input and control formats"

[[ "$("$usr/games/shelter" --version)" == "shelter $version" ]] || fail "shelter --version: $("$usr/games/shelter" --version)"
[[ "$("$usr/games/shelter-design" --version)" == "shelter-design $version" ]] || fail "shelter-design --version"

# The installed game plays from its installed assets, with its data and preferences in
# folders of the run's own.
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data"
mkdir -p "$HOME"
# Plain start and quit, then the whole shelter played by the autoplay.
"$usr/games/shelter" --headless --seconds 2 --data-dir "$tmp/save" --log "$tmp/log.txt" >"$tmp/stdout" 2>&1 ||
  { cat "$tmp/stdout"; fail "the installed shelter did not run"; }
grep -q "Shelter $version starting, assets in $usr/share/shelter/assets" "$tmp/log.txt" ||
  { head -n 3 "$tmp/log.txt"; fail "the installed shelter did not use its installed assets"; }
[[ -s "$tmp/save/save.txt" ]] || fail "the installed shelter wrote no save"
"$usr/games/shelter" --headless --autoplay --dt 0.1 --data-dir "$tmp/played" >"$tmp/stdout" 2>&1 ||
  { tail -n 20 "$tmp/stdout"; fail "the installed shelter's autoplay did not finish the shelter"; }
grep -q "\"version\":\"$version\"" "$tmp/played/analytics.jsonl" || fail "analytics lines lack the version"
# Without --data-dir the save goes to the per-user data folder.
"$usr/games/shelter" --headless --seconds 1 >"$tmp/stdout" 2>&1 || { cat "$tmp/stdout"; fail "a run in the user's folders"; }
[[ -s "$XDG_DATA_HOME/shelter/shelter/save.txt" ]] || fail "no save in \$XDG_DATA_HOME/shelter/shelter"
"$usr/games/shelter-design" validate "$usr/share/shelter/assets/scenes/shelter.json" >/dev/null ||
  fail "shelter-design does not validate the installed scene"
echo "package test: $(basename "$deb") built, installed into a temporary root and played"
