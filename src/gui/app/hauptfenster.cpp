#include "gui/app/hauptfenster.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <array>
#include <utility>

#include "gui/app/begruessung.h"
#include "gui/app/info.h"
#include "gui/app/meldung.h"
#include "gui/app/optionsdialoge.h"
#include "gui/dialoge/dialogfabrik.h"
#include "gui/grafik/anpassen.h"
#include "gui/grafik/grafikformen.h"
#include "gui/rahmen/drucker.h"
#include "gui/rahmen/hilfe.h"
#include "gui/rahmen/programmzustand.h"
#include "gui/rahmen/testdialog.h"
#include "kern/dateien/einstellungen.h"

namespace vek {
namespace {

struct Kategorie {
    const char* name;
    const char* text;
    int y;
};

// Vertical positions in pixels from the top of the client area.
constexpr std::array<Kategorie, 11> kKategorien = {{
    {"BitBtn1", "Deskriptive Statistik", 33},
    {"BitBtn2", "Datentransformation", 65},
    {"BitBtn3", "Ausreißer", 97},
    {"BitBtn4", "1 Stichprobe", 155},
    {"BitBtn5", "2 Werte", 187},
    {"BitBtn6", "2 ungepaarte Stichproben", 219},
    {"BitBtn7", "2 gepaarte Stichproben", 251},
    {"BitBtn8", ">2 ungepaarte Stichproben", 283},
    {"BitBtn9", ">2 gepaarte Stichproben", 315},
    {"BitBtn10", "Korrelation", 373},
    {"BitBtn11", "Regression", 405},
}};

// The buttons of the procedures, by the procedure they open (Verfahren::Name): every procedure the
// program will offer has its place here already; one not registered in kern stays disabled.
struct Verfahrensknopf {
    const char* name;
    const char* text;  // two lines for the nine taller buttons
    int y;
    int kategorie;       // 1..11
    const char* klasse;  // dialog class without the leading T
};

constexpr std::array<Verfahrensknopf, 32> kVerfahren = {{
    {"KennwerteBtn", "Kennwerte und Verteilung", 33, 1, "Deskriptiv"},
    {"DiagrammBtn", "Diagramme", 65, 1, "Diagramme"},
    {"BoxCoxBtn", "Box-Cox-Transformation", 65, 2, "Box_Cox"},
    {"AusreisserBtn", "Tests auf Ausreißer", 97, 3, "Outlier"},
    {"NormvertBtn", "Normalverteilung", 91, 4, "Normvert"},
    {"AnpassungsBtn", "Anpassungstests", 123, 4, "Anpassung"},
    {"BinomialBtn", "Binomialtest", 155, 4, "Binom"},
    {"Wilcoxon_1Btn", "Wilcoxon-Test\nfür eine Stichprobe", 187, 4, "Wilcoxon_1"},
    {"ttest_1Btn", "t-Test\nfür eine Stichprobe", 236, 4, "T_Test_1"},
    {"ProzentBtn", "Prozentwerte", 187, 5, "Prozentwerte"},
    {"ExaktFisherBtn", "Extension des Fisher-Tests", 123, 6, "ExaktFisher"},
    {"MehrfelderBtn", "Mehrfeldertafel", 155, 6, "MeFeld"},
    {"RobRangBtn", "Robuster Rangtest", 187, 6, "Robust_Rang"},
    {"UtestBtn", "U-Test", 219, 6, "U_Test"},
    {"Random_UBtn", "Randomisierungstest\nfür ungepaarte Stichproben", 251, 6, "Random_U"},
    {"ttest_UBtn", "t-Test\nfür ungepaarte Stichproben", 300, 6, "T_Test_2_U"},
    {"McNemarBtn", "McNemar-Test", 187, 7, "Nemar"},
    {"Wilcoxon_2Btn", "Wilcoxon-Test", 219, 7, "Wilcoxon_2"},
    {"Random_ABtn", "Randomisierungstest\nfür gepaarte Stichproben", 251, 7, "Random_A"},
    {"ttest_ABtn", "t-Test\nfür gepaarte Stichproben", 300, 7, "T_Test_2_A"},
    {"MehrfelderBtn2", "Mehrfeldertafel", 251, 8, "MeFeld"},
    {"KruskalBtn", "Kruskal-Wallis-Test", 283, 8, "Kruskal"},
    {"ANOVA_UBtn", "ANOVA\nfür ungepaarte Stichproben", 315, 8, "ANOVA_U"},
    {"CochranBtn", "Cochran Q-Test", 283, 9, "Cochran"},
    {"FriedmanBtn", "Friedman-Test", 315, 9, "Fried"},
    {"ANOVA_ABtn", "ANOVA\nfür gepaarte Stichproben", 347, 9, "ANOVA_A"},
    {"VariablenBtn", "zwischen Variablen", 341, 10, "Korrelation"},
    {"MatrizenBtn", "zwischen Matrizen", 373, 10, "Matrizen"},
    {"RegressionBtn", "Lineare Regression", 292, 11, "Lin_Reg"},
    {"RegverglBtn", "Vergleich von zwei\nlinearen Regressionen", 324, 11, "Regvergl"},
    {"GMRBtn", "Geometric Mean Regression", 373, 11, "Gmr"},
    {"MedianRegBtn", "Median Regression", 405, 11, "Lms"},
}};

// The menu "Test": caption and dialog class; a second column starts after the 16th item. Like the
// buttons, every procedure the program will offer has its entry here already; one not registered in
// kern (AlleVerfahren) stays disabled.
struct Menueeintrag {
    const char* text;
    const char* klasse;
};
constexpr std::array<Menueeintrag, 31> kTestmenue = {{
    {"ANOVA für gepaarte Stichproben", "ANOVA_A"},
    {"ANOVA für ungepaarte Stichproben", "ANOVA_U"},
    {"Anpassungstests", "Anpassung"},
    {"Ausreißer", "Outlier"},
    {"Binomialtest", "Binom"},
    {"Box-Cox-Transformation", "Box_Cox"},
    {"Cochran Q-Test", "Cochran"},
    {"Diagramme", "Diagramme"},
    {"Extension des Fisher-Tests", "ExaktFisher"},
    {"Friedman-Test", "Fried"},
    {"Geometric Mean Regression", "Gmr"},
    {"Kennwerte und Verteilung", "Deskriptiv"},
    {"Korrelation zwischen Matrizen", "Matrizen"},
    {"Korrelation zwischen Variablen", "Korrelation"},
    {"Kruskal-Wallis-Test", "Kruskal"},
    {"Lineare Regression", "Lin_Reg"},
    {"Lineare Regression: Vergleich", "Regvergl"},
    {"McNemar-Test", "Nemar"},
    {"Median Regression", "Lms"},
    {"Mehrfeldertafel", "MeFeld"},
    {"Normalverteilung", "Normvert"},
    {"Prozentwerte", "Prozentwerte"},
    {"Randomisierungstest für gepaarte Stichproben", "Random_A"},
    {"Randomisierungstest für ungepaarte Stichproben", "Random_U"},
    {"Robuster Rangtest", "Robust_Rang"},
    {"t-Test für eine Stichprobe", "T_Test_1"},
    {"t-Test für gepaarte Stichproben", "T_Test_2_A"},
    {"t-Test für ungepaarte Stichproben", "T_Test_2_U"},
    {"U-Test", "U_Test"},
    {"Wilcoxon-Test", "Wilcoxon_2"},
    {"Wilcoxon-Test für eine Stichprobe", "Wilcoxon_1"},
}};
constexpr std::size_t kZweiteSpalte = 16;

// The custom colours of the colour dialogs, as blue-green-red values.
constexpr std::array<unsigned, 16> kBenutzerfarben = {
    0x00FF9933, 0x0023CBFF, 0x00737373, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF,
    0x0023A5FF, 0x00236AFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF};

constexpr int kLinks = 16, kKategorieBreite = 200, kRechts = 272, kVerfahrenBreite = 250;
constexpr int kHoehe = 25, kHoeheZweizeilig = 41;

}  // namespace

TMainForm::TMainForm(QWidget* eltern) : QMainWindow(eltern) {
    setObjectName("MainForm");
    setWindowTitle("Vek");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    SchliessenFragen = [this](const std::string& text) {
        return Meldungsanzeige()(this, Meldungsart::Warnung, text, Knoepfe::OkAbbrechen);
    };

    auto* flaeche = new QWidget;
    flaeche->setObjectName("Flaeche");
    flaeche->setFixedSize(kRechts + kVerfahrenBreite + 20, 445);
    flaeche->installEventFilter(this);
    setCentralWidget(flaeche);

    auto ueberschrift = [flaeche](const char* name, const char* text, int x, int y) {
        auto* l = new QLabel(text, flaeche);
        l->setObjectName(name);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->move(x, y);
    };
    ueberschrift("Label1", "Beschreibung", kLinks, 12);
    ueberschrift("Label2", "Unterschiede", kLinks, 134);
    ueberschrift("Label3", "Zusammenhang", kLinks, 352);
    ueberschrift("Label4", "Zur Verfügung stehende Tests:", kRechts, 12);

    for (std::size_t i = 0; i < kKategorien.size(); ++i) {
        auto* k = new QPushButton(kKategorien[i].text, flaeche);
        k->setObjectName(kKategorien[i].name);
        k->setGeometry(kLinks, kKategorien[i].y, kKategorieBreite, kHoehe);
        k->installEventFilter(this);
        connect(k, &QPushButton::clicked, this, [] {
            // No control keeps the focus, so the window's own keys (Esc, F1) reach it.
            if (auto* fokus = QApplication::focusWidget()) fokus->clearFocus();
        });
        kategorien_.push_back(k);
    }
    for (const auto& v : kVerfahren) {
        auto* k = new QPushButton(v.text, flaeche);
        k->setObjectName(v.name);
        k->setProperty("verfahren", QString::fromLatin1(v.klasse));  // the procedure it opens
        const bool zweizeilig = QString(v.text).contains('\n');
        k->setGeometry(kRechts, v.y, kVerfahrenBreite, zweizeilig ? kHoeheZweizeilig : kHoehe);
        k->installEventFilter(this);
        const std::string klasse = v.klasse;
        connect(k, &QPushButton::clicked, this, [this, klasse] { Oeffnen(klasse); });
        verfahren_knoepfe_.push_back(k);
    }

    Pfeil_ = new QLabel("➜", flaeche);
    Pfeil_->setObjectName("Pfeil");
    QFont pfeilschrift = Pfeil_->font();
    pfeilschrift.setPointSize(pfeilschrift.pointSize() + 6);
    Pfeil_->setFont(pfeilschrift);
    Pfeil_->setGeometry(kLinks + kKategorieBreite + 12, 0, kRechts - kLinks - kKategorieBreite - 16, kHoehe);
    QPalette pfeilfarbe = Pfeil_->palette();
    pfeilfarbe.setColor(QPalette::WindowText, palette().color(QPalette::Highlight));
    Pfeil_->setPalette(pfeilfarbe);

    Image1_ = new QLabel(flaeche);
    Image1_->setObjectName("Image1");
    Image1_->setPixmap(Programmbild(kVerfahrenBreite, 300));
    Image1_->setGeometry(kRechts, 70, kVerfahrenBreite, 300);

    MenuesAnlegen();
    statusBar()->setSizeGripEnabled(false);
    if (!Zustand().Startdatei.isEmpty()) {
        startdatei_ = new QLabel("Datei „" + QFileInfo(Zustand().Startdatei).fileName() +
                                     "“ wird in das nächste Testfenster geladen.",
                                 this);
        startdatei_->setObjectName("Startdatei");
        // A long name is cut off rather than widening the fixed-size window.
        startdatei_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        statusBar()->addWidget(startdatei_, 1);
    }
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    FormShow();
}

void TMainForm::MenuesAnlegen() {
    auto eintrag = [this](QMenu* menue, const QString& text, const QString& hinweis, auto handler) {
        QAction* a = menue->addAction(text);
        if (!hinweis.isEmpty()) a->setStatusTip(hinweis);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };

    QMenu* programm = menuBar()->addMenu("Programm");
    programm->setObjectName("Programm");
    eintrag(programm, "Drucker einrichten ...", "Drucker einrichten", [this] { DruckerEinrichten(this); });
    eintrag(programm, "Druckerschrift ...", "", [this] { DruckerschriftWaehlen(this); });
    programm->addSeparator();
    // The shortcut column shows "Alt+F4" beside "Beenden".
    eintrag(programm, "Beenden\tAlt+F4", "", [this] { close(); });

    QMenu* optionen = menuBar()->addMenu("Optionen");
    optionen->setObjectName("Optionen");
    eintrag(optionen, "Zeitbeschränkung ...", "Maximale Berechnungszeit",
            [this] { TOptdialog(this).exec(); });
    eintrag(optionen, "Ausgabe ...", "", [this] { TAusgdialog(this).exec(); });
    eintrag(optionen, "Standardverfahren ...", "", [this] { TStandard_Verfahren(this).exec(); });

    // Qt menus have no column break: the second column follows after a separator.
    QMenu* test = menuBar()->addMenu("Test");
    test->setObjectName("Test");
    test->setToolTipsVisible(true);
    for (std::size_t i = 0; i < kTestmenue.size(); ++i) {
        if (i == kZweiteSpalte) test->addSeparator();
        const std::string klasse = kTestmenue[i].klasse;
        QAction* a = eintrag(test, kTestmenue[i].text, "", [this, klasse] { Oeffnen(klasse); });
        a->setData(QString::fromStdString(klasse));
    }

    QMenu* hilfe = menuBar()->addMenu("Hilfe");
    hilfe->setObjectName("Hilfe");
    eintrag(hilfe, "Hilfe Inhalt", "Inhaltsübersicht der Hilfe anzeigen", [this] { HilfeInhalt(this); });
    eintrag(hilfe, "Hilfe Index", "Hilfe zu einem Thema suchen", [this] { HilfeIndex(this); });
    eintrag(hilfe, "Hilfe zum Hauptmenü", "", [this] { HilfeKontext(3, this); });
    eintrag(hilfe, "Glossar", "", [this] { HilfeKontext(499, this); });
    hilfe->addSeparator()->setEnabled(false);
    eintrag(hilfe, "Neuigkeiten ...", "", [this] {
        TBegruessungs_Form(QString::fromStdString(Begruessungspfad()), this).exec();
        if (auto* fokus = QApplication::focusWidget()) fokus->clearFocus();
    });
    hilfe->addSeparator();
    eintrag(hilfe, "Info ...", "Programminformationen anzeigen", [this] { TAboutBox(this).exec(); });
}

void TMainForm::FormShow() {
    for (std::size_t i = 0; i < kBenutzerfarben.size(); ++i)
        Zustand().Benutzerfarben[i] = Farbwert(kBenutzerfarben[i]);
    BenutzerfarbenLaden();
    Zuruecksetzen();
}

void TMainForm::Zuruecksetzen() {
    if (kategorie_) Faerben(kategorie_, false);
    if (verfahren_) Faerben(verfahren_, false);
    kategorie_ = nullptr;
    verfahren_ = nullptr;
    Image1_->show();
    Pfeil_->hide();
    for (auto* k : verfahren_knoepfe_) k->hide();
}

void TMainForm::Faerben(QPushButton* knopf, bool markiert) {
    QPalette p = knopf->palette();
    p.setColor(QPalette::ButtonText, markiert ? palette().color(QPalette::Highlight) : QColor(Qt::black));
    knopf->setPalette(p);
}

void TMainForm::KategorieBetreten(int nummer) {
    QPushButton* knopf = kategorien_[static_cast<std::size_t>(nummer - 1)];
    if (knopf == kategorie_) return;
    Image1_->hide();
    if (verfahren_) Faerben(verfahren_, false);
    verfahren_ = nullptr;
    if (kategorie_) Faerben(kategorie_, false);
    kategorie_ = knopf;
    Faerben(knopf, true);
    Pfeil_->move(Pfeil_->x(), knopf->y() + 1);
    Pfeil_->show();
    for (std::size_t i = 0; i < kVerfahren.size(); ++i)
        verfahren_knoepfe_[i]->setVisible(kVerfahren[i].kategorie == nummer);
}

void TMainForm::VerfahrenBetreten(QPushButton* knopf) {
    if (knopf == verfahren_) return;
    if (verfahren_) Faerben(verfahren_, false);
    verfahren_ = knopf;
    Faerben(knopf, true);
}

bool TMainForm::eventFilter(QObject* objekt, QEvent* ereignis) {
    const auto art = ereignis->type();
    if (art == QEvent::Enter || art == QEvent::MouseMove) {
        for (std::size_t i = 0; i < kategorien_.size(); ++i)
            if (objekt == kategorien_[i]) KategorieBetreten(static_cast<int>(i) + 1);
        for (auto* k : verfahren_knoepfe_)
            if (objekt == k && k->isEnabled()) VerfahrenBetreten(k);
    } else if (art == QEvent::MouseButtonPress && objekt == centralWidget()) {
        Zuruecksetzen();
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

void TMainForm::showEvent(QShowEvent* ereignis) {
    if (!ereignis->spontaneous()) {
        FormShow();
        if (!zentriert_ && screen()) {
            move(screen()->availableGeometry().center() - rect().center());
            zentriert_ = true;
        }
    }
    QMainWindow::showEvent(ereignis);
}

void TMainForm::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Escape) {
        Zuruecksetzen();
    } else if (ereignis->key() == Qt::Key_F1) {
        HilfeKontext(3, this);
    } else {
        QMainWindow::keyPressEvent(ereignis);
    }
}

void TMainForm::Oeffnen(const std::string& klasse) {
    QWidget* dialog = DialogOeffnen(klasse, this);
    if (!dialog) return;
    TestdialogAufnehmen(dialog);
    if (Zustand().Startdatei.isEmpty()) return;
    const QString datei = std::exchange(Zustand().Startdatei, QString());
    if (startdatei_) startdatei_->hide();
    if (auto* test = qobject_cast<Testdialog*>(dialog)) test->DateiLaden(datei);
}

void TMainForm::TestdialogAufnehmen(QWidget* dialog) { testdialoge_.append(QPointer<QWidget>(dialog)); }

int TMainForm::OffeneTestdialoge() {
    testdialoge_.removeIf([](const QPointer<QWidget>& d) { return d.isNull(); });
    return static_cast<int>(testdialoge_.size());
}

void TMainForm::closeEvent(QCloseEvent* ereignis) {
    if (OffeneTestdialoge() > 0) {
        if (!SchliessenFragen("Es sind noch Fenster mit Testverfahren geöffnet!\n\r"
                              "Diese werden beim Beenden des Hauptprogramms geschlossen")) {
            ereignis->ignore();
            return;
        }
        const auto dialoge = testdialoge_;
        testdialoge_.clear();
        for (const auto& d : dialoge) delete d.data();
    }
    ereignis->accept();
    emit Beendet();
}

}  // namespace vek
