// Every report of the registered procedures on the example files and on small data sets, byte for
// byte, with its message lines and exit status: the cases in berichte/faelle.txt, the expected output
// in berichte/erwartet/.
//
// The expected files are this program's own output, written by berichte/aufnehmen.sh with
// vek-rechnen as it stood before the procedures were restructured into one declaration each. They
// are no reference values (those come from R, see tests/referenz/): they only guard that a
// restructuring or a shared helper leaves every report as it was. A change that is meant to alter a
// report rewrites them with aufnehmen.sh and says why.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/lauf.h"

namespace vek {
namespace {

const std::string Ordner = std::string(VEK_TESTDATEN) + "/cli/berichte/";

std::string Lesen(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

struct Fall {
    std::string name, eingabe;
    std::vector<std::string> argumente;
};

std::vector<Fall> FaelleLesen() {
    std::vector<Fall> faelle;
    std::istringstream liste(Lesen(Ordner + "faelle.txt"));
    for (std::string zeile; std::getline(liste, zeile);) {
        if (zeile.empty() || zeile[0] == '#') continue;
        std::istringstream teile(zeile);
        Fall f;
        std::string argumente;
        std::getline(teile, f.name, '\t');
        std::getline(teile, f.eingabe, '\t');
        std::getline(teile, argumente);
        std::istringstream woerter(argumente);
        for (std::string a; woerter >> a;) {
            if (a == "\"\"") a.clear();
            if (const auto p = a.find("$BEISPIELE"); p != std::string::npos)
                a.replace(p, 10, std::string(VEK_SHARE_DIR) + "/beispiele");
            f.argumente.push_back(a);
        }
        f.argumente.push_back("--ohne-kopf");
        faelle.push_back(std::move(f));
    }
    return faelle;
}

TEST(Berichte, WieVorDemUmbau) {
    const auto faelle = FaelleLesen();
    ASSERT_GE(faelle.size(), 100u);
    for (const Fall& f : faelle) {
        std::istringstream ein(f.eingabe == "-" ? std::string() : Lesen(Ordner + "daten/" + f.eingabe));
        std::ostringstream aus, fehler;
        const int status = VekRechnen(f.argumente, ein, aus, fehler);
        const std::string ist =
            aus.str() + "--- Meldungen\n" + fehler.str() + "--- Status " + std::to_string(status) + "\n";
        EXPECT_EQ(ist, Lesen(Ordner + "erwartet/" + f.name + ".txt")) << f.name;
    }
}

}  // namespace
}  // namespace vek
