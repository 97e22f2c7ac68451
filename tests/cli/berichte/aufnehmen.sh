#!/usr/bin/env bash
# Writes the expected output of every case in faelle.txt with the given vek-rechnen:
#   bash tests/cli/berichte/aufnehmen.sh build/vek-rechnen
# Each file erwartet/NAME.txt holds standard output, then "--- Meldungen" and standard error, then
# "--- Status N". Only for when a report is meant to change; berichte_test.cpp compares against these.
set -euo pipefail
programm="$(realpath "$1")"
cd "$(dirname "$0")"
beispiele="$(realpath ../../../share/beispiele)"
mkdir -p erwartet
while IFS=$'\t' read -r name ein argumente; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  argv=()
  for a in $argumente; do
    a="${a//\$BEISPIELE/$beispiele}"
    [[ "$a" == '""' ]] && a=""
    argv+=("$a")
  done
  eingabe=/dev/null
  [[ "$ein" != - ]] && eingabe="daten/$ein"
  status=0
  "$programm" "${argv[@]}" --ohne-kopf <"$eingabe" >erwartet/"$name".aus 2>erwartet/"$name".fehler || status=$?
  { cat erwartet/"$name".aus; echo "--- Meldungen"; cat erwartet/"$name".fehler; echo "--- Status $status"; } \
    >erwartet/"$name".txt
  rm erwartet/"$name".aus erwartet/"$name".fehler
done <faelle.txt
