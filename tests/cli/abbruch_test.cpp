// vek-rechnen during a long computation: Ctrl+C stops it with its early-stop lines and the report is
// written (status 0), a second Ctrl+C ends the program, and the progress line appears only where the
// caller says standard error is a terminal and is erased again. The slow procedure sends SIGINT to
// the process itself at a chosen step, so the counts in the lines are exact.
#include <gtest/gtest.h>
#include <signal.h>

#include <sstream>

#include "../langsame_probe.h"
#include "cli/aufruf.h"
#include "cli/lauf.h"

namespace vek {
namespace {

struct Lauf {
    int status = -1;
    std::string aus, fehler;
};

Lauf Rechnen(const Verfahren& v, const std::string& schritte, bool fortschritt = false) {
    Aufruf aufruf;
    aufruf.Prozedur = &v;
    aufruf.Daten = {"-"};
    aufruf.OhneKopf = true;
    std::istringstream ein(schritte + "\n");
    std::ostringstream aus, fehler;
    Lauf l;
    l.status = AufrufAusfuehren(aufruf, ein, aus, fehler, nullptr, fortschritt);
    l.aus = aus.str();
    l.fehler = fehler.str();
    return l;
}

bool SigintStandard() {
    struct sigaction jetzt {};
    sigaction(SIGINT, nullptr, &jetzt);
    return jetzt.sa_handler == SIG_DFL;
}

TEST(VekRechnenAbbruch, StrgCBeendetDieRechnungMitIhrenAbbruchzeilen) {
    ASSERT_TRUE(SigintStandard());
    const Verfahren v = LangsameProbe([](int schritt) {
        if (schritt == 7) raise(SIGINT);
    });
    const Lauf l = Rechnen(v, "100000");
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.aus,
              "######   Langsame Probe   ######\n\n"
              "Berechnung vom Benutzer abgebrochen.\n"
              "Bislang wurden 7 von 100000 Schritten durchgeführt.\n");
    EXPECT_EQ(l.fehler, "");        // not a terminal: no progress line
    EXPECT_TRUE(SigintStandard());  // Ctrl+C outside a computation ends the program again
}

TEST(VekRechnenAbbruchDeathTest, ZweitesStrgCBeendetDasProgramm) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Verfahren v = LangsameProbe([](int schritt) {
        if (schritt == 3) {
            raise(SIGINT);
            raise(SIGINT);
        }
    });
    EXPECT_EXIT(Rechnen(v, "100000"), testing::KilledBySignal(SIGINT), "");
}

TEST(VekRechnenAbbruch, FortschrittszeileNurAufWunschUndAmEndeGeloescht) {
    const Verfahren v = LangsameProbe();
    const Lauf l = Rechnen(v, "700", true);
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.aus, "######   Langsame Probe   ######\n\n700 Schritte\n");
    // Redrawn in place every 200 ms once 200 ms have passed, erased at the end.
    EXPECT_EQ(l.fehler.rfind("\rBerechnung läuft: ", 0), 0u) << l.fehler;
    EXPECT_NE(l.fehler.find(" % (Abbrechen mit Strg+C)\033[K"), std::string::npos);
    EXPECT_EQ(l.fehler.find('\n'), std::string::npos);
    ASSERT_GE(l.fehler.size(), 4u);
    EXPECT_EQ(l.fehler.substr(l.fehler.size() - 4), "\r\033[K");

    EXPECT_EQ(Rechnen(v, "0", true).fehler, "");  // too short to show anything
}

}  // namespace
}  // namespace vek
