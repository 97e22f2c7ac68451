#!/usr/bin/env python3
"""Runs every procedure of vek-rechnen over hostile and random data and reports what went wrong.

    python3 scripts/feindlich.py VEK_RECHNEN [--sekunden 600] [--startwert 1] [--ziel DIR]

A run counts as a finding when the program
  - ends by a signal (a crash) or prints a sanitizer report ("runtime error:", "AddressSanitizer",
    "LeakSanitizer"): built with -fsanitize=address,undefined, see scripts/feindlich.sh;
  - does not end within --frist seconds and then does not end within --gnade seconds of a Ctrl+C
    (SIGINT cancels a computation as "Abbrechen" does: a long computation is no finding, a loop that
    polls neither the cancel nor the time limit is);
  - ends with a status other than 0 (report), 1 (ended by a message), 3 (question without answer)
    and 2 for a further grid that is no .vek file (corpus bytes written as one).
Each finding is written to DIR as a shell script that repeats the run (data files beside it), and the
summary names them. The runs are bounded in number of seconds in all (--sekunden).

First the corpus tests/feindlich/*.txt and tests/feindlich/verfahren/*.txt goes through every procedure, then random data: tables of
numbers at the edges of the doubles (denormal, near 1e308, differing in the last place, around 1e19,
beyond 2^53), counts, equal values, blanks and text, with random option fields and answers.
"""
import argparse
import os
import random
import re
import shlex
import signal
import subprocess
import sys
import time

HOSTIL = [
    "0", "1", "-1", "2", "0,5", "1e308", "-1e308", "1,7976931348623157e308", "1e-320", "4,9e-324",
    "2,2250738585072014e-308", "0,3", "0,30000000000000004", "1e19", "1,0000000000000002e19",
    "9007199254740992", "9007199254740993", "2147483647", "2147483648", "1e300", "1e-170", "-0", "1e-9",
    "", "x", "nan", "inf", "1,5", "100", "0,0000001", "99,9999999",
]
ANTWORTEN = ["ja", "nein", "ok", "abbrechen", "entfernen", "median", "1", "2", "5", "100", "1000"]
BEFUND = re.compile(r"runtime error:|AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer")


def verfahren(programm):
    liste = subprocess.run([programm, "--liste"], capture_output=True, text=True, check=True).stdout
    namen = [z.split()[0] for z in liste.splitlines() if z.strip()]
    beschreibungen = {}
    for name in namen:
        hilfe = subprocess.run([programm, name, "--hilfe"], capture_output=True, text=True).stdout
        tabellen = int(re.search(r"Tabellen: (\d+)", hilfe).group(1))
        felder = []  # (name, art, einträge)
        for zeile in hilfe.split("\n" + name + ": ", 1)[1].splitlines():
            m = re.match(r"  --(\S+)(?: \(.*\))?: (an\|aus, )?Vorgabe", zeile)
            if m:
                felder.append([m.group(1), "haken" if m.group(2) else "text", 0])
            elif re.match(r"      \d+  ", zeile) and felder:
                felder[-1][1] = "auswahl"
                felder[-1][2] += 1
        beschreibungen[name] = (tabellen, felder)
    return beschreibungen


def zahl(z):
    art = z.random()
    if art < 0.35:
        return z.choice(HOSTIL)
    if art < 0.55:
        return str(z.randint(0, 30))
    if art < 0.7:
        return str(z.choice([1, -1]) * z.randint(0, 10 ** z.randint(1, 20)))
    wert = z.gauss(0, 1) * 10.0 ** z.randint(-320, 307)
    return repr(wert).replace(".", ",")


def tabelle(z):
    zeilen, spalten = z.choice([0, 1, 2, 3, 4, 5, 8, 12, 30, 100]), z.randint(1, 8)
    gleich = z.random() < 0.15
    fest = zahl(z)
    text = []
    for _ in range(zeilen):
        text.append("\t".join(fest if gleich else zahl(z) for _ in range(spalten)))
    return "\n".join(text) + ("\n" if text else "")


def feldwert(z, art, eintraege):
    if art == "haken":
        return z.choice(["an", "aus"])
    if art == "auswahl":
        return str(z.randrange(eintraege))
    return z.choice([zahl(z), zahl(z), z.choice(["0,05", "0,1", "1", "4", "0,001", "1e-3", "a"])])


def vek_datei(text):
    """A pasted table (tab-separated lines) as a .vek file: columns, rows, the cells column by column."""
    zeilen = [z.split("\t") for z in text.splitlines()]
    spalten = max((len(z) for z in zeilen), default=0)
    zellen = [str(spalten), str(len(zeilen))]
    for j in range(spalten):
        zellen += [z[j] if j < len(z) else "" for z in zeilen]
    return "\r\n".join(zellen) + "\r\n"


class Lauf:
    """Grid 1 pasted from standard input, further grids as .vek files."""

    def __init__(self, programm, name, dateien, optionen, antworten):
        self.aufruf = [programm, name]
        if dateien:
            self.aufruf.append("-")
        for i, datei in enumerate(dateien[1:], start=2):
            self.aufruf += ["--tabelle%d" % i, datei]
        for feld, wert in optionen:
            self.aufruf += ["--" + feld, wert]
        for a in antworten:
            self.aufruf += ["--antwort", a]
        self.aufruf += ["--einstellung", "MaxRechenzeit=1", "--ohne-kopf"]


def ausfuehren(lauf, eingabe, frist, gnade):
    """(art, status, fehlerausgabe): art None when the run is fine."""
    umgebung = dict(os.environ, LC_ALL="de_DE.UTF-8",
                    ASAN_OPTIONS="detect_leaks=1:abort_on_error=0",
                    UBSAN_OPTIONS="print_stacktrace=1")
    p = subprocess.Popen(lauf.aufruf, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, env=umgebung, start_new_session=True)
    try:
        _, fehler = p.communicate(input=eingabe.encode("latin-1"), timeout=frist)
        art = None
    except subprocess.TimeoutExpired:
        p.send_signal(signal.SIGINT)
        try:
            _, fehler = p.communicate(timeout=gnade)
            art = None
        except subprocess.TimeoutExpired:
            os.killpg(p.pid, signal.SIGKILL)
            _, fehler = p.communicate()
            art = "haengt (kein Ende nach Strg+C)"
    fehler = fehler.decode("utf-8", "replace")
    if art is None:
        if p.returncode < 0:
            art = "Signal %d" % -p.returncode
        elif BEFUND.search(fehler):
            art = "Sanitizer"
        elif p.returncode not in (0, 1, 3) and not (p.returncode == 2 and "ist keine Vek-Datei" in fehler):
            art = "Status %d" % p.returncode
    return art, p.returncode, fehler


def main():
    a = argparse.ArgumentParser()
    a.add_argument("programm")
    a.add_argument("--sekunden", type=float, default=600)
    a.add_argument("--startwert", type=int, default=1)
    a.add_argument("--frist", type=float, default=15)
    a.add_argument("--gnade", type=float, default=5)
    a.add_argument("--ziel", default="feindlich-befunde")
    a.add_argument("--korpus", default=os.path.join(os.path.dirname(__file__), "..", "tests", "feindlich"))
    args = a.parse_args()
    programm = os.path.abspath(args.programm)
    os.makedirs(args.ziel, exist_ok=True)
    z = random.Random(args.startwert)
    alle = verfahren(programm)
    namen = sorted(alle)
    ende = time.monotonic() + args.sekunden
    befunde, laeufe = [], 0

    def melden(art, lauf, fehler, daten):
        nummer = len(befunde) + 1
        ordner = os.path.join(args.ziel, "befund%03d" % nummer)
        os.makedirs(ordner, exist_ok=True)
        aufruf = list(lauf.aufruf)
        aufruf[0] = "vek-rechnen"
        for i, inhalt in enumerate(daten):
            name = "tabelle1.txt" if i == 0 else "tabelle%d.vek" % (i + 1)
            with open(os.path.join(ordner, name), "w", encoding="latin-1", newline="") as f:
                f.write(inhalt if i == 0 else vek_datei(inhalt))
            if i > 0:
                aufruf[aufruf.index("--tabelle%d" % (i + 1)) + 1] = name
        umleitung = " < tabelle1.txt" if daten else ""
        with open(os.path.join(ordner, "lauf.sh"), "w", encoding="utf-8") as f:
            f.write("# %s\ncd \"$(dirname \"$0\")\" && %s%s\n"
                    % (art, " ".join(shlex.quote(x) for x in aufruf), umleitung))
        with open(os.path.join(ordner, "fehler.txt"), "w", encoding="utf-8") as f:
            f.write(fehler)
        befunde.append((art, aufruf[1]))
        print("BEFUND %d: %s: %s" % (nummer, art, " ".join(aufruf)), flush=True)

    def versuchen(name, daten, optionen, antworten):
        nonlocal laeufe
        pfade = []
        for i, inhalt in enumerate(daten):
            pfad = os.path.join(args.ziel, "lauf%d.vek" % (i + 1))
            if i > 0:
                with open(pfad, "w", encoding="latin-1", newline="") as f:
                    f.write(vek_datei(inhalt))
            pfade.append(pfad)
        lauf = Lauf(programm, name, pfade, optionen, antworten)
        art, _, fehler = ausfuehren(lauf, daten[0] if daten else "", args.frist, args.gnade)
        laeufe += 1
        if art:
            melden(art, lauf, fehler, daten)

    # The corpus: each text file as every grid of every procedure.
    korpus = sorted(os.path.join(ordner, f) for ordner in (args.korpus, os.path.join(args.korpus, "verfahren"))
                    if os.path.isdir(ordner) for f in os.listdir(ordner) if f.endswith(".txt"))
    for datei in korpus:
        # Bytes as they are (NUL, CR, Windows-1252): latin-1 maps each byte to one character.
        with open(datei, encoding="latin-1", newline="") as f:
            inhalt = f.read()
        for name in namen:
            if time.monotonic() > ende:
                break
            tabellen, _ = alle[name]
            versuchen(name, [inhalt] * tabellen, [], ["ok", "ja", "ok", "ja"])
    # Random data and options.
    while time.monotonic() < ende:
        name = z.choice(namen)
        tabellen, felder = alle[name]
        daten = [tabelle(z) for _ in range(tabellen)]
        optionen = [(f, feldwert(z, art, n)) for f, art, n in felder if z.random() < 0.4]
        antworten = [z.choice(ANTWORTEN) for _ in range(z.randint(0, 6))]
        versuchen(name, daten, optionen, antworten)
    print("%d Läufe, %d Befunde" % (laeufe, len(befunde)))
    for i, (art, wo) in enumerate(befunde, 1):
        print("  befund%03d  %s  %s" % (i, art, wo))
    return 1 if befunde else 0


if __name__ == "__main__":
    sys.exit(main())
