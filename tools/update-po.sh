#!/usr/bin/env bash
# Brings po/ru.po up to the texts marked in cli/ (N_ and Tr); new ones come
# untranslated and the build's msgfmt --check then shows them.
set -euo pipefail
cd "$(dirname "$0")/.."
pot=$(mktemp)
trap 'rm -f "$pot"' EXIT
xgettext -k -kN_ -kTr --from-code=UTF-8 --no-location --sort-output --package-name=tirvalo-cli -o "$pot" cli/*.cpp cli/platform/*.cpp
msgmerge --quiet --update --backup=none --no-location --sort-output po/ru.po "$pot"
msgfmt --statistics -o /dev/null po/ru.po
