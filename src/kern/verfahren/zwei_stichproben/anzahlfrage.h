#pragma once
// How many rearrangements a permutation test has, and the question "Anzahl der Permutationen" that
// asks how many of them to evaluate: all of them (the exact test) or fewer, drawn at random.
#include <cstdint>
#include <optional>

#include "kern/format.h"
#include "kern/rueckfragen.h"

namespace vek {

// The most rearrangements a test offers to count; beyond it the number is "too large" (-1).
inline constexpr std::int32_t HoechsteAnzahl = 2147000000;

// The number of splits of n1 + n2 values into samples of n1 and n2 values, C(n1 + n2, n1), computed
// exactly in integers; -1 when it exceeds HoechsteAnzahl.
std::int32_t AnzahlAufteilungen(int n1, int n2);

// The number of sign (or exchange) patterns of n pairs, 2^n; -1 from n = 31 on.
std::int32_t AnzahlVorzeichenmuster(int n);

// The question for ppmax possible rearrangements (-1: too many to count): its text, the proposed
// number (all of them up to 100000, else 100000) and the check of the entry (1 to ppmax, or to
// HoechsteAnzahl when ppmax is -1).
Anzahlfrage AnzahlfrageStellen(std::int32_t ppmax, const Formateinstellungen& format);

// Asks the question; the number R to evaluate, or nothing when the user went back.
std::optional<std::int32_t> AnzahlErfragen(Rueckfragen& fragen, std::int32_t ppmax,
                                           const Formateinstellungen& format);

}  // namespace vek
