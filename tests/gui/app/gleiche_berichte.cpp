// Every procedure's dialog reports what vek-rechnen reports, on a German desktop: the dialog runs in a
// process whose C library has the user's locale (de_DE.UTF-8, set by QApplication as in the program),
// vek-rechnen in its own process. For each registered procedure one row of arguments as vek-rechnen
// takes them; the test fills the dialog's grids and fields from the same arguments, computes, and
// demands the same report and result grids byte for byte, the same questions, and charts whose
// drawn points and axis labels agree with the computation's own (made here under the C locale).
// A procedure registered without a row fails the first test.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCategoryAxis>
#include <QCheckBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QPointer>
#include <QProcess>
#include <QScatterSeries>
#include <QtTest>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "cli/aufruf.h"
#include "cli/lauf.h"
#include "gui/dialoge/dialogfabrik.h"
#include "gui/grafik/diagrammansicht.h"
#include "gui/grafik/grafikdialog.h"
#include "gui/grafik/grafikseite.h"
#include "gui/rahmen/ergebnistabelle.h"
#include "gui/rahmen/gitter.h"
#include "gui/rahmen/programmzustand.h"
#include "gui/rahmen/testdialog.h"
#include "kern/dateien/vek_datei.h"
#include "kern/eingabe/einfuegen.h"
#include "kern/rechnung/rechnung.h"

namespace vek {
namespace {

const std::string Beispiele = std::string(VEK_TESTDATEN) + "/../share/beispiele/";

// A run: the arguments after the procedure's name ("B:" before a file of the examples) and the text on
// standard input for a grid given as "-".
struct Zeile {
    const char* verfahren;
    std::vector<std::string> argumente;
    std::string eingabe;
};

// Data as users type them (decimal commas) and the examples the program ships; options and answers
// chosen so that no run draws random numbers (its seed is the clock).
const std::vector<Zeile>& Zeilen() {
    static const std::vector<Zeile> z = {
        {"Normvert", {"B:Lichtgeschwindigkeit.vek", "--Tests", "Shapiro-Wilk-Test", "--option1", "0,05"}, ""},
        {"Deskriptiv",
         {"B:Lichtgeschwindigkeit.vek", "--Mittelwert", "an", "--Standardabweichung", "an"},
         ""},
        {"Diagramme",
         {"B:Lichtgeschwindigkeit.vek", "--Histogramm_Definition", "1", "--Klassenanzahl", "8"},
         ""},
        {"Box_Cox",
         {"-", "--option1", "0,2", "--option3", "0,01"},
         "2,19\n5,81\n1,76\n1,03\n4,53\n9,87\n0,62\n14,6\n"},
        {"Outlier", {"-", "--Test", "Grubbs-Test", "--Normtest", "aus"}, "10\n11\n12\n13\n14\n15\n16\n100\n"},
        {"Anpassung", {"-", "--Test", "G-Test", "--Voraussetzungen", "1"}, "18\n22\n30\n30\n"},
        {"T_Test_1",
         {"-", "--option2", "12,5"},
         "12,4\n13,1\n11,8\n12,9\n14,2\n13,5\n12,2\n11,9\n13,8\n12,6\n13,0\n12,7\n"},
        {"Wilcoxon_1",
         {"B:Lichtgeschwindigkeit.vek", "--option2", "990", "--Fragestellung", "einseitig"},
         ""},
        {"Binom", {"-", "--Ereignis", "a", "--Erwartung", "30"}, "a\nb\na\na\nc\na\nb\na\na\nb\n"},
        {"Wilcoxon_2", {"B:Schlafdauer_gepaart.vek"}, ""},
        {"U_Test", {"B:Pflanzengewicht_ungepaart.vek", "--Fragestellung", "einseitig"}, ""},
        {"Robust_Rang", {"B:Pflanzengewicht_ungepaart.vek"}, ""},
        {"T_Test_2_U", {"B:Pflanzengewicht_ungepaart.vek", "--Fragestellung", "einseitig"}, ""},
        {"T_Test_2_A", {"B:Schlafdauer_gepaart.vek", "--Normal", "aus"}, ""},
        {"Random_U", {"B:Pflanzengewicht_ungepaart.vek", "--Test", "1", "--antwort", "184756"}, ""},
        {"Random_A", {"B:Schlafdauer_gepaart.vek", "--Test", "Streuung", "--antwort", "ok"}, ""},
        {"Nemar", {"--tabelle2", "-", "--Fragestellung", "einseitig"}, "10\t0\n5\t3\n"},
        {"Prozentwerte", {"-", "--Auswertung", "Verfahren nach Hald"}, "50\t20\n50\t40\n"},
        {"MeFeld", {"-", "--Test", "G-Test"}, "12\t5\t7\n8\t10\t9\n3\t4\t12\n"},
        {"ExaktFisher", {"-"}, "10\t1\n2\t8\n3\t4\n"},
        {"ANOVA_U", {"B:Pflanzengewicht_drei_Gruppen.vek", "--Paarvergleiche", "2"}, ""},
        {"Kruskal", {"B:Pflanzengewicht_drei_Gruppen.vek", "--Paarvergleiche", "5"}, ""},
        {"ANOVA_A", {"B:Konzentration_drei_Zeitpunkte.vek", "--Paarvergleiche", "4"}, ""},
        {"Fried", {"B:Weinbewertung_gepaart.vek", "--antwort", "ja", "--Paarvergleiche", "5"}, ""},
        {"Cochran", {"B:Symptome_Cochran.vek", "--Ereignis", "ja", "--Paarvergleiche", "3"}, ""},
        {"Korrelation",
         {"-", "--Test", "2"},
         "172\t68\t31\n181\t80\t45\n165\t61\t28\n190\t92\t52\n177\t71\t39\n169\t66\t25\n185\t84\t47\n"},
        {"Lin_Reg",
         {"-", "--ANOVA", "an", "--antwort", "entfernen"},
         "1,2\t3,1\n2,5\t4,9\n3,1\t6,2\n4,8\t8,8\n5\t9,1\n6,3\t11,9\n60\t105,4\n"},
        {"Regvergl", {"B:Regression_zwei_Geraden.vek"}, ""},
        {"Gmr", {"B:Zwei_Messverfahren.vek"}, ""},
        {"Lms", {"-", "--antwort", "ok"}, "1\t2,1\n2\t3,9\n3\t6,2\n4\t7,8\n5\t10,1\n6\t30\n7\t13,8\n"},
        {"Matrizen",
         {"B:Matrix_Entfernungen.vek", "--tabelle2", "B:Matrix_Artenunterschiede.vek", "--antwort", "5040"},
         ""},
    };
    return z;
}

std::vector<std::string> Aufrufargumente(const Zeile& z) {
    std::vector<std::string> a{z.verfahren};
    for (const std::string& s : z.argumente) a.push_back(s.rfind("B:", 0) == 0 ? Beispiele + s.substr(2) : s);
    return a;
}

// A grid as vek-rechnen fills it: the paste rule for "-", the .vek reader for a file.
Tabelle Gitterinhalt(const Tabellenbeschreibung& form, const std::string& quelle, const Zeile& z,
                     const Aufruf& aufruf, Rueckfragen& fragen) {
    Tabelle t(form.Spalten, form.Zeilen);
    if (quelle == "-")
        TextEinfuegen(z.eingabe, t, Zellbereich{}, false, aufruf.Optionen.ZeigeWarnungen, fragen);
    else if (!quelle.empty())
        VekDateiLaden(quelle, t, aufruf.Format, fragen);
    return t;
}

// The option fields of the dialog's page set as the call gives them: radio groups and check boxes
// first (they may enable or refill edit fields), then the edit fields.
void FelderSetzen(Testdialog* d, const Verfahren& v, const Felder& felder) {
    for (int runde = 0; runde < 2; ++runde)
        for (const Feldbeschreibung& f : v.Felder) {
            const QString name = QString::fromStdString(f.Name);
            const std::string wert = felder.Text(f.Name);
            if (runde == 0 && f.Typ == Feldbeschreibung::Art::Auswahl) {
                auto* gruppe = d->findChild<QButtonGroup*>(name);
                QVERIFY2(gruppe, f.Name.c_str());
                QAbstractButton* k = gruppe->button(std::stoi(wert));
                QVERIFY2(k, f.Name.c_str());
                if (!k->isChecked()) k->click();
            } else if (runde == 0 && f.Typ == Feldbeschreibung::Art::Haken) {
                auto* haken = d->findChild<QCheckBox*>(name);
                QVERIFY2(haken, f.Name.c_str());
                // Neither "an" nor "aus": the dialog's own default (a box that follows a global option).
                if ((wert == "an" || wert == "aus") && haken->isChecked() != (wert == "an")) haken->click();
            } else if (runde == 1 && f.Typ != Feldbeschreibung::Art::Auswahl &&
                       f.Typ != Feldbeschreibung::Art::Haken) {
                auto* feld = d->findChild<QLineEdit*>(name);
                QVERIFY2(feld, f.Name.c_str());
                feld->setText(QString::fromStdString(wert));
            }
        }
}

// What vek-rechnen writes with --ohne-kopf --ergebnis -: the report from its title line, then each
// result grid after an empty line, its lines ending in LF.
std::string Ausgabe(const QStringList& bericht, const std::vector<Tabelle>& ergebnistabellen) {
    std::string s;
    for (int i = 1; i < bericht.size(); ++i) s += bericht[i].toStdString() + "\n";
    for (const Tabelle& t : ergebnistabellen) {
        std::string text = AlleDatenText(t);
        for (std::size_t i; (i = text.find("\r\n")) != std::string::npos;) text.erase(i, 1);
        s += "\n" + text;
    }
    return s;
}

bool Nahe(double a, double b) {
    return a == b || std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b));
}

// The points a chart draws: every scatter and line series, sorted.
std::vector<std::pair<double, double>> Gezeichnet(Diagrammansicht* ansicht) {
    std::vector<std::pair<double, double>> p;
    for (QAbstractSeries* s : ansicht->chart()->series())
        if (auto* xy = qobject_cast<QXYSeries*>(s))
            for (const QPointF& q : xy->points()) p.emplace_back(q.x(), q.y());
    std::sort(p.begin(), p.end());
    return p;
}

// The points of the computation's chart that the chart's form draws (a role it has a series for).
std::vector<std::pair<double, double>> Berechnet(const Diagramm& d, Diagrammansicht* ansicht) {
    std::vector<std::pair<double, double>> p;
    for (const auto& r : d.Punktreihen)
        if (ansicht->Punktreihe(QString::fromStdString(r.Name)))
            for (const Punkt& q : r.Punkte) p.emplace_back(q.x, q.y);
    for (const auto& r : d.Linienreihen)
        if (ansicht->Linienreihe(QString::fromStdString(r.Name)))
            for (const Punkt& q : r.Punkte) p.emplace_back(q.x, q.y);
    std::sort(p.begin(), p.end());
    return p;
}

QStringList Beschriftungen(const Skala& s) {
    QStringList l;
    for (const Teilstrich& t : s.Teilstriche) l << QString::fromStdString(t.Text);
    return l;
}

// vek-rechnen's run: standard output and standard error.
std::pair<std::string, std::string> VekRechnen(const std::vector<std::string>& argumente,
                                               const std::string& eingabe) {
    QProcess p;
    QStringList a;
    for (const auto& s : argumente) a << QString::fromStdString(s);
    p.start(QStringLiteral(VEK_RECHNEN), a);
    p.write(eingabe.data(), static_cast<qint64>(eingabe.size()));
    p.closeWriteChannel();
    if (!p.waitForFinished(120000)) return {};
    return {p.readAllStandardOutput().toStdString(), p.readAllStandardError().toStdString()};
}

}  // namespace

class GleicheBerichte : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The hostile condition itself: the C library formats with a decimal comma.
        QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), QStringLiteral(","));
    }

    void JedesVerfahrenHatEineZeile() {
        for (const Verfahren* v : AlleVerfahren()) {
            const bool da = std::any_of(Zeilen().begin(), Zeilen().end(),
                                        [v](const Zeile& z) { return v->Name == z.verfahren; });
            if (!da) QFAIL(("Keine Zeile für " + v->Name + " in tests/gui/app/gleiche_berichte.cpp").c_str());
        }
    }

    void DialogWieVekRechnen_data() {
        QTest::addColumn<int>("zeile");
        for (std::size_t i = 0; i < Zeilen().size(); ++i)
            QTest::newRow(Zeilen()[i].verfahren) << static_cast<int>(i);
    }

    void DialogWieVekRechnen() {
        QFETCH(int, zeile);
        const Zeile& z = Zeilen()[static_cast<std::size_t>(zeile)];
        const Aufruf aufruf = AufrufLesen(Aufrufargumente(z));
        const Verfahren& v = *aufruf.Prozedur;

        // vek-rechnen in its own process.
        std::vector<std::string> cli = Aufrufargumente(z);
        cli.push_back("--ohne-kopf");
        // The result grids the dialog shows on pages of their own.
        const std::size_t seiten = std::min(v.Ergebnistabellen.size(), v.Ergebnisformen.size());
        if (seiten > 0) cli.insert(cli.end(), {"--ergebnis", "-"});
        const auto [aus, fehler] = VekRechnen(cli, z.eingabe);
        QVERIFY2(!aus.empty(), fehler.c_str());

        // The dialog, in this process with the German C locale.
        Zustand().Optionen = aufruf.Optionen;
        Zustand().Format = aufruf.Format;
        QPointer<Testdialog> d = qobject_cast<Testdialog*>(DialogOeffnen(v.Name, nullptr));
        QVERIFY(d);
        auto antworten = std::make_unique<VorgegebeneAntworten>(aufruf.Antworten);
        VorgegebeneAntworten* fragen = antworten.get();
        d->RueckfragenSetzen(std::move(antworten));
        VorgegebeneAntworten laden;
        std::vector<Tabelle> grids;
        for (std::size_t i = 0; i < v.Tabellen.size(); ++i) {
            const std::string quelle = i < aufruf.Daten.size() ? aufruf.Daten[i] : std::string();
            grids.push_back(Gitterinhalt(v.Tabellen[i], quelle, z, aufruf, laden));
            Gitter* g = d->Tabelle(static_cast<int>(i));
            g->Modell()->Aendern({1, 1, g->Spalten(), g->Zeilen()}, [&](Tabelle& t) { t = grids.back(); });
        }
        FelderSetzen(d, v, aufruf.Optionsfelder);
        d->RechnenBtnClick();

        std::vector<Tabelle> ergebnistabellen;
        for (std::size_t i = 0; i < seiten; ++i)
            if (d->Ergebnisseite(static_cast<int>(i))->Gefuellt())
                ergebnistabellen.push_back(
                    d->Ergebnisseite(static_cast<int>(i))->Tabelle2()->Modell()->Daten());
        // Line by line, so a failure shows the first line that differs.
        const QStringList ist =
            QString::fromStdString(Ausgabe(d->Berichtszeilen(), ergebnistabellen)).split('\n');
        const QStringList soll = QString::fromStdString(aus).split('\n');
        for (int i = 0; i < std::min(ist.size(), soll.size()); ++i) QCOMPARE(ist[i], soll[i]);
        QCOMPARE(ist.size(), soll.size());
        // The questions and boxes the dialog showed, as vek-rechnen wrote them.
        for (const auto& e : fragen->Protokoll())
            QVERIFY2(fehler.find(MitZeilenumbruechen(e.text)) != std::string::npos, e.text.c_str());

        // The charts drawn against the computation's own, made under the C locale.
        if (auto* g = qobject_cast<Grafikdialog*>(d.data())) {
            Eingabe eingabe;
            eingabe.Tabellen = grids;
            eingabe.Optionsfelder = aufruf.Optionsfelder;
            eingabe.Optionen = aufruf.Optionen;
            eingabe.Format = aufruf.Format;
            const Systemuhr uhr;
            eingabe.Zeit = &uhr;
            VorgegebeneAntworten nochmals(aufruf.Antworten);
            const std::string vorher = std::setlocale(LC_ALL, nullptr);
            std::setlocale(LC_ALL, "C");
            const auto referenz = Berechnen(v, eingabe, nochmals);
            std::setlocale(LC_ALL, vorher.c_str());
            QVERIFY(referenz);
            for (std::size_t i = 0; i < v.Grafikseiten.size(); ++i) {
                const std::size_t n = v.GrafikBlaettern ? 0 : i;
                if (n >= referenz->Diagramme.size()) continue;
                const Diagramm& soll = referenz->Diagramme[n];
                Diagrammansicht* ansicht = g->Grafik(static_cast<int>(i))->Chart();
                const auto ist = Gezeichnet(ansicht), berechnet = Berechnet(soll, ansicht);
                QCOMPARE(ist.size(), berechnet.size());
                for (std::size_t k = 0; k < ist.size(); ++k)
                    QVERIFY2(
                        Nahe(ist[k].first, berechnet[k].first) && Nahe(ist[k].second, berechnet[k].second),
                        (v.Name + " Grafik " + std::to_string(i + 1) + " Punkt " + std::to_string(k))
                            .c_str());
                QCOMPARE(ansicht->AchseX()->categoriesLabels(), Beschriftungen(soll.SkalaX));
                QCOMPARE(ansicht->AchseY()->categoriesLabels(), Beschriftungen(soll.SkalaY));
            }
        }
        DialogLeerenUndSchliessen(d);
    }

private:
    static void DialogLeerenUndSchliessen(QPointer<Testdialog> d) {
        for (int i = 0; i < static_cast<int>(d->Beschreibung().Tabellen.size()); ++i) {
            Gitter* g = d->Tabelle(i);
            const int s = g->Spalten(), z = g->Zeilen();
            g->Modell()->Aendern({1, 1, s, z}, [&](Tabelle& t) { t = Tabelle(s, z); });
        }
        d->close();
        QTRY_VERIFY(d.isNull());
    }
};

}  // namespace vek

// As the program starts on a German desktop: the environment's locale, which QApplication hands to
// the C library.
int main(int argc, char** argv) {
    qputenv("LC_ALL", "de_DE.UTF-8");
    QApplication app(argc, argv);
    vek::GleicheBerichte test;
    return QTest::qExec(&test, argc, argv);
}
#include "gleiche_berichte.moc"
