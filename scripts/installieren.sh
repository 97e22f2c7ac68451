#!/usr/bin/env bash
# What an installer does for the current user: the settings file with its defaults, the welcome
# text, the examples, and the mark of the first start. Existing files are left alone.
set -euo pipefail
cd "$(dirname "$0")/.."
konfig="${XDG_CONFIG_HOME:-$HOME/.config}/Vek"
daten="${XDG_DATA_HOME:-$HOME/.local/share}/Vek"
mkdir -p "$konfig" "$daten/Beispiele"
if [ ! -e "$konfig/Vek.ini" ]; then
  cp share/Vek.ini "$konfig/Vek.ini"
  : > "$konfig/ErsterStart"
fi
[ -e "$konfig/Begruessung.txt" ] || cp share/Begruessung.txt "$konfig/Begruessung.txt"
if [ -d share/beispiele ]; then
  for f in share/beispiele/*; do
    [ -e "$f" ] || continue
    [ -e "$daten/Beispiele/$(basename "$f")" ] || cp "$f" "$daten/Beispiele/"
  done
fi
