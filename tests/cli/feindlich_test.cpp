// The regression corpus of the sanitizer runs (scripts/feindlich.sh): inputs that once hung, crashed
// or ended with the wrong status, run through the built vek-rechnen. Each case of
// tests/feindlich/verfahren/faelle.txt names the exit status expected, the procedure, the data pasted
// from standard input and further arguments. A hang is turned into a failure by a two-minute
// watchdog (coreutils timeout, status 124); not a speed goal.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kOrdner = std::filesystem::path(VEK_TESTDATEN) / "feindlich" / "verfahren";

struct Fall {
    int status = 0;
    std::string zeile;  // as written, for the messages
    std::vector<std::string> aufruf;
};

std::vector<Fall> Faelle() {
    std::vector<Fall> faelle;
    std::ifstream liste(kOrdner / "faelle.txt");
    EXPECT_TRUE(liste.is_open());
    for (std::string zeile; std::getline(liste, zeile);) {
        if (zeile.empty() || zeile[0] == '#') continue;
        std::istringstream teile(zeile);
        Fall f;
        f.zeile = zeile;
        teile >> f.status;
        for (std::string t; teile >> t;) f.aufruf.push_back(t);
        faelle.push_back(f);
    }
    return faelle;
}

TEST(Feindlich, KorpusEndetMitSeinemStatus) {
    const std::vector<Fall> faelle = Faelle();
    ASSERT_GE(faelle.size(), 10u);
    const auto fehler = std::filesystem::temp_directory_path() / ("vek-feindlich-" + std::to_string(getpid()));
    for (const Fall& f : faelle) {
        ASSERT_GE(f.aufruf.size(), 2u) << f.zeile;
        std::string befehl = "LC_ALL=de_DE.UTF-8 timeout 120 '" + std::string(VEK_RECHNEN) + "' '" + f.aufruf[0] + "' -";
        for (std::size_t i = 2; i < f.aufruf.size(); ++i) befehl += " '" + f.aufruf[i] + "'";
        befehl += " < '" + (kOrdner / f.aufruf[1]).string() + "' > /dev/null 2> '" + fehler.string() + "'";
        const int r = std::system(befehl.c_str());
        ASSERT_TRUE(WIFEXITED(r)) << f.zeile;
        std::ifstream meldungen(fehler);
        const std::string text{std::istreambuf_iterator<char>(meldungen), std::istreambuf_iterator<char>()};
        EXPECT_EQ(WEXITSTATUS(r), f.status) << f.zeile << "\n" << text;
    }
    std::filesystem::remove(fehler);
}

}  // namespace
