#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# After a text changes in the code, the desktop entry or the metainfo: brings every
# translation source up to date. New texts come in unfinished, changed ones marked for a
# look, removed ones dropped.
#   tools/update-translations.sh
# lupdate reads the code (the engine's Translate calls too), xgettext the desktop entry and
# the metainfo; msgmerge carries the po files along.
set -euo pipefail
cd "$(dirname "$0")/.."

languages=(de fr es it nl pt_BR pl ja)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}

ts=()
for l in "${languages[@]}"; do ts+=("assets/translations/teeroll_$l.ts"); done
"$lupdate" -silent -no-obsolete -locations relative -tr-function-alias translate+=Translate -I . \
  -extensions cpp,h engine files courses results play setup kit net ui -ts "${ts[@]}"

po=assets/desktop/po
pot=$po/teeroll-desktop.pot
xgettext --package-name=teeroll --package-version=1.0 --msgid-bugs-address=teeroll@example.org --copyright-holder="The Teeroll developers" --language=Desktop -k -kGenericName -kComment -kKeywords \
  --add-comments assets/desktop/org.example.teeroll.desktop -o "$pot.desktop"
xgettext --package-name=teeroll --package-version=1.0 --msgid-bugs-address=teeroll@example.org --copyright-holder="The Teeroll developers" --its=/usr/share/gettext/its/metainfo.its assets/desktop/org.example.teeroll.metainfo.xml -o "$pot.metainfo"
sed -i 's/charset=CHARSET/charset=UTF-8/' "$pot.desktop" "$pot.metainfo"
msgcat --no-wrap "$pot.desktop" "$pot.metainfo" -o "$pot"
rm -f "$pot.desktop" "$pot.metainfo"
# The search words are one entry; the translators keep its form.
sed -i '/^msgid "dice;golf;poker;"/i #. Search words, each ended by a semicolon; keep the English ones too if players search with them' "$pot"
printf '%s\n' "${languages[@]}" > $po/LINGUAS
for l in "${languages[@]}"; do
  if [ -f "$po/$l.po" ]; then
    msgmerge --quiet --update --backup=none --no-wrap "$po/$l.po" "$pot"
  else
    msginit --no-translator --no-wrap --locale="$l.UTF-8" --input="$pot" --output-file="$po/$l.po"
  fi
done
