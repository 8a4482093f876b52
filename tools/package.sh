#!/usr/bin/env bash
# Builds the Debian package into build/, checks what it holds with the
# standard validators and starts the packaged program from its .desktop file
# on a virtual X server. With --install it then installs it with apt.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh --tests
# The browser page goes into the window's package.
bash tools/web.sh >/dev/null
bash tools/build.sh build -DTIRVALO_WEB_PAGE="$PWD/build-web/tirvalo.html"
(cd build && cpack -G DEB >/dev/null)
deb=$(ls build/tirvalo_*_amd64.deb | tail -n1)
cli_deb=$(ls build/tirvalo-cli_*_amd64.deb | tail -n1)
echo "package: $deb"
dpkg-deb -I "$deb" | grep -E '^ (Depends|Recommends):'
echo "package: $cli_deb"
dpkg-deb -I "$cli_deb" | grep -E '^ (Depends|Recommends):'
# The command-line package must not pull in Qt or any desktop library.
if dpkg-deb -f "$cli_deb" Depends | grep -q -i -E 'qt|x11|xcb|fontconfig'; then
  echo "tirvalo-cli depends on desktop libraries"
  exit 1
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
desktop="$root/usr/share/applications/org.example.Tirvalo.desktop"
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.Tirvalo.metainfo.xml" >/dev/null
test -s "$root/usr/share/tirvalo/tirvalo.html"
grep -q "^Exec=xdg-open /usr/share/tirvalo/tirvalo.html$" "$desktop"
for icon in 32x32/apps/org.example.Tirvalo.png scalable/apps/org.example.Tirvalo.svg; do
  test -s "$root/usr/share/icons/hicolor/$icon"
done

cli_root=$(mktemp -d)
trap 'rm -rf "$root" "$cli_root"' EXIT
dpkg-deb -x "$cli_deb" "$cli_root"
test -s "$cli_root/usr/share/man/man1/tirvalo-cli.1.gz" || test -s "$cli_root/usr/share/man/man1/tirvalo-cli.1"
"$cli_root/usr/bin/tirvalo-cli" 4МГц 1000мкс 250мкс | grep -q "^Байт 2: 11111001 249 F9$"
echo "tirvalo-cli from its package: 4МГц 1000мкс 250мкс gives 249 F9"

# The command line for Windows: the .exe, a plain-text README with the help
# (units and exit codes) in both languages, and the licence where the
# project has a licence file.
bash tools/cross.sh windows-exe >/dev/null
version=$(build/cli/tirvalo-cli --version | sed 's/^tirvalo-cli //')
name="tirvalo-cli_${version}_windows_x86_64"
zip_root=$(mktemp -d)
trap 'rm -rf "$root" "$cli_root" "$zip_root"' EXIT
mkdir "$zip_root/$name"
cp build-windows/cli/tirvalo-cli.exe "$zip_root/$name/"
{
  cat cli/platform/README.windows.txt
  printf '\n\n'
  LOCPATH="$PWD/build/locales" LANGUAGE= LC_ALL=ru_RU.UTF-8 build/cli/tirvalo-cli --help
  printf '\n\n'
  LANGUAGE= LC_ALL=C.UTF-8 build/cli/tirvalo-cli --help
} | sed 's/$/\r/' >"$zip_root/$name/README.txt"
licence=$(git ls-files | grep -i -E '^(licen[cs]e|copying)(\.[a-z]+)?$' | head -n1 || true)
if [ -n "$licence" ]; then
  cp "$licence" "$zip_root/$name/"
else
  echo "no licence file in the project: the Windows zip has none"
fi
rm -f "build/$name.zip"
(cd "$zip_root" && zip -q -r -X "$OLDPWD/build/$name.zip" "$name")
unzip -l "build/$name.zip"
grep -q 'Коды выхода:' "$zip_root/$name/README.txt"
grep -q 'Exit codes:' "$zip_root/$name/README.txt"

# Start it the way a launcher does: the Exec line, the binary on PATH.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
# A real X window, whatever platform the tests chose.
PATH="$root/usr/bin:$PATH" EXEC_LINE="$exec_line" env -u QT_QPA_PLATFORM xvfb-run -a bash -c '
  $EXEC_LINE & pid=$!
  if timeout 15 xdotool search --sync --onlyvisible --name "^Tirvalo$" >/dev/null; then
    echo "started from its .desktop file: window shown"
    kill $pid
  else
    kill $pid 2>/dev/null
    echo "the packaged program showed no window"
    exit 1
  fi'

if [ "${1:-}" = "--install" ]; then
  apt-get install -y -qq "./$deb" "./$cli_deb"
fi
