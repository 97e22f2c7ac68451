// Chart pages: the chart drawn from result data, the adjustment dialog TNormal_G (OK applies,
// "&Zurück" does not, " Ohne" and an empty text hide), the shared custom colours, saving by the
// extension rule, printing, the clipboard, and "Test auf Normalverteilung" computed end to end
// through the dialog factory with its chart page and greying.
#include <QApplication>
#include <QCategoryAxis>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QLineSeries>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <cmath>
#include <limits>

#include "gui/dialoge/dialogfabrik.h"
#include "gui/grafik/anpassen.h"
#include "gui/grafik/grafikdatei.h"
#include "gui/grafik/grafikdialog.h"
#include "gui/grafik/grafikseite.h"
#include "gui/rahmen/gitter.h"
#include "gui/rahmen/hilfe.h"
#include "gui/rahmen/programmzustand.h"
#include "naechster_dialog.h"

using namespace vek;

namespace {

Diagramm Beispiel() {
    Diagramm d;
    d.Punktreihen = {{"Series1", {{-1, 2}, {0, 3}, {1, 5}}}};
    d.Linienreihen = {{"Series2", {{-1.2, 2}, {1.1, 5}}}};
    return d;
}

QByteArray Anfang(const QString& pfad, int n) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.read(n);
}

}  // namespace

class GrafikTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Diagrammansicht> chart;

    // The adjustment dialog shown non-modally on `chart`, its state read from the chart.
    std::unique_ptr<Grafikanpassung> Anpassen() {
        auto d = std::make_unique<Grafikanpassung>(TNormal_G(), *chart);
        d->show();
        return d;
    }
    template <class W>
    static W* Feld(QWidget* d, const char* name) {
        auto* w = d->findChild<W*>(QString::fromLatin1(name));
        if (!w) qFatal("no control %s", name);
        return w;
    }

private slots:
    void init() {
        Zustand().Optionen = GlobaleOptionen{};
        Zustand().Format = Formateinstellungen{};
        chart = std::make_unique<Diagrammansicht>(GrafikFuer("Normvert", 0)->Form);
        chart->resize(600, 420);
        chart->show();
        chart->Zeichnen(Beispiel());
    }
    void cleanup() { chart.reset(); }

    // The normality chart as built: circles of size 5 with a black outline, a dashed line of
    // width 2, the colours 2345983 and 16750899 of the platform's colour values, no legend, no title.
    void AufbauUndPunkte() {
        QCOMPARE(chart->chart()->series().size(), 2);
        QScatterSeries* p = chart->Punktreihe("Series1");
        QLineSeries* l = chart->Linienreihe("Series2");
        QVERIFY(p && l);
        QCOMPARE(p->points(), (QList<QPointF>{{-1, 2}, {0, 3}, {1, 5}}));
        QCOMPARE(l->points(), (QList<QPointF>{{-1.2, 2}, {1.1, 5}}));
        QCOMPARE(p->color(), QColor(0xFF, 0xCB, 0x23));
        QCOMPARE(p->borderColor(), QColor(Qt::black));
        QCOMPARE(p->markerShape(), QScatterSeries::MarkerShapeCircle);
        QCOMPARE(p->markerSize(), 11.0);
        QCOMPARE(l->pen().color(), QColor(0x33, 0x99, 0xFF));
        QCOMPARE(l->pen().style(), Qt::DashLine);
        QCOMPARE(l->pen().width(), 2);
        QVERIFY(!chart->LegendeSichtbar());
        QVERIFY(chart->chart()->title().isEmpty());
        QCOMPARE(chart->chart()->plotAreaBackgroundBrush().color(), QColor(Qt::white));

        // A new computation replaces the points; a series the data do not name is emptied.
        Diagramm nur;
        nur.Punktreihen = {{"Series1", {{0, 1}}}};
        chart->Zeichnen(nur);
        QCOMPARE(p->points().size(), 1);
        QVERIFY(l->points().isEmpty());
    }

    // OK writes every control into the chart; the next dialog reads the chart's new state.
    void OkUebernimmt() {
        {
            auto d = Anpassen();
            QVERIFY(Feld<QCheckBox>(d.get(), "CheckBox1")->isChecked());  // no title yet
            QVERIFY(!Feld<QLineEdit>(d.get(), "Edit1")->isEnabled());
            QCOMPARE(Feld<QComboBox>(d.get(), "Symbol1")->currentText(), QString("Kreis"));
            QCOMPARE(Feld<QComboBox>(d.get(), "Symbolgroesse1")->currentText(), QString("5"));
            QCOMPARE(Feld<QComboBox>(d.get(), "Linienart1")->currentText(), QString("Striche"));
            QCOMPARE(Feld<QComboBox>(d.get(), "Linienstaerke1")->currentText(), QString("2"));
            QTest::mouseClick(Feld<QCheckBox>(d.get(), "CheckBox1"), Qt::LeftButton);
            QVERIFY(Feld<QLineEdit>(d.get(), "Edit1")->isEnabled());
            Feld<QLineEdit>(d.get(), "Edit1")->setText("Quantile");
            Feld<QComboBox>(d.get(), "Symbol1")->setCurrentText("Sechseck");
            Feld<QComboBox>(d.get(), "Symbolgroesse1")->setCurrentText("7");
            Feld<Farbfeld>(d.get(), "Shape1")->FarbeSetzen(Qt::red);
            Feld<QComboBox>(d.get(), "Linienart1")->setCurrentText("Punkte");
            Feld<QComboBox>(d.get(), "Linienstaerke1")->setCurrentText("4");
            Feld<Farbfeld>(d.get(), "Shape2")->FarbeSetzen(Qt::green);
            Feld<Farbfeld>(d.get(), "Shape3")->FarbeSetzen(Qt::yellow);
            QTest::mouseClick(Feld<QPushButton>(d.get(), "OKBtn"), Qt::LeftButton);
            QCOMPARE(d->result(), int(QDialog::Accepted));
        }
        QCOMPARE(chart->chart()->title(), QString("Quantile"));
        QCOMPARE(chart->Punkte("Series1").Form, Symbol::Sechseck);
        QCOMPARE(chart->Punktreihe("Series1")->markerSize(), 15.0);
        QVERIFY(!chart->Punktreihe("Series1")->lightMarker().isNull());  // hexagon picture
        QCOMPARE(chart->Punktreihe("Series1")->color(), QColor(Qt::red));
        QCOMPARE(chart->Linienreihe("Series2")->pen().style(), Qt::DotLine);
        QCOMPARE(chart->Linienreihe("Series2")->pen().width(), 4);
        QCOMPARE(chart->Linienreihe("Series2")->pen().color(), QColor(Qt::green));
        QCOMPARE(chart->chart()->plotAreaBackgroundBrush().color(), QColor(Qt::yellow));

        auto d = Anpassen();
        QVERIFY(!Feld<QCheckBox>(d.get(), "CheckBox1")->isChecked());
        QCOMPARE(Feld<QLineEdit>(d.get(), "Edit1")->text(), QString("Quantile"));
        QCOMPARE(Feld<QComboBox>(d.get(), "Symbol1")->currentText(), QString("Sechseck"));
        QCOMPARE(Feld<Farbfeld>(d.get(), "Shape3")->Farbe(), QColor(Qt::yellow));
    }

    // "&Zurück" leaves the chart as it was, also the font chosen in the font dialog; OK with the
    // same choice applies it.
    void ZurueckAendertNichts_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("Zurück") << false;
        QTest::newRow("OK") << true;
    }
    void ZurueckAendertNichts() {
        QFETCH(bool, ok);
        Titelzustand t = chart->Titel(Titelart::Titel);
        t.Text = "Alt";
        t.Sichtbar = true;
        chart->TitelSetzen(Titelart::Titel, t);
        const QFont vorher = chart->chart()->titleFont();
        auto d = Anpassen();
        Feld<QLineEdit>(d.get(), "Edit1")->setText("Neu");
        Feld<QComboBox>(d.get(), "Symbol1")->setCurrentText("Quadrat");
        Feld<Farbfeld>(d.get(), "Shape3")->FarbeSetzen(Qt::blue);
        QFont neu(QStringLiteral("Courier"), 17);
        neu.setItalic(true);
        QVERIFY(ImNaechstenDialog<QFontDialog>(
            [&] { QTest::mouseClick(Feld<QPushButton>(d.get(), "Schriftart_waehlen_t"), Qt::LeftButton); },
            [neu](QFontDialog* f) {
                f->setCurrentFont(neu);
                f->accept();
            }));
        QTest::mouseClick(Feld<QPushButton>(d.get(), ok ? "OKBtn" : "RetourBtn"), Qt::LeftButton);
        QCOMPARE(d->result(), int(ok ? QDialog::Accepted : QDialog::Rejected));
        QCOMPARE(chart->chart()->title(), QString(ok ? "Neu" : "Alt"));
        QCOMPARE(chart->chart()->titleFont().pointSize(), ok ? 17 : vorher.pointSize());
        QCOMPARE(chart->chart()->titleFont().italic(), ok);
        QCOMPARE(chart->Punkte("Series1").Form, ok ? Symbol::Quadrat : Symbol::Kreis);
        QCOMPARE(chart->Rueckwand(), ok ? QColor(Qt::blue) : QColor(Qt::white));
    }

    // " Ohne" ticked and an empty text both hide the title; its text stays in the chart and
    // comes back when " Ohne" is unticked.
    void OhneUndLeerVerbergen_data() {
        QTest::addColumn<bool>("ohne");
        QTest::addColumn<QString>("text");
        QTest::newRow("Ohne") << true << "Titel";
        QTest::newRow("leer") << false << "";
    }
    void OhneUndLeerVerbergen() {
        QFETCH(bool, ohne);
        QFETCH(QString, text);
        Titelzustand t = chart->Titel(Titelart::Titel);
        t.Text = "Vorher";
        t.Sichtbar = true;
        chart->TitelSetzen(Titelart::Titel, t);
        auto d = Anpassen();
        auto* feld = Feld<QLineEdit>(d.get(), "Edit1");
        feld->setText(text);
        if (ohne) {
            QTest::mouseClick(Feld<QCheckBox>(d.get(), "CheckBox1"), Qt::LeftButton);
            QVERIFY(feld->text().isEmpty());
            QVERIFY(!feld->isEnabled());
            QVERIFY(!Feld<QPushButton>(d.get(), "Schriftart_waehlen_t")->isEnabled());
        }
        QTest::mouseClick(Feld<QPushButton>(d.get(), "OKBtn"), Qt::LeftButton);
        QVERIFY(!chart->Titel(Titelart::Titel).Sichtbar);
        QVERIFY(chart->chart()->title().isEmpty());
        QCOMPARE(chart->Titel(Titelart::Titel).Text, QString("Vorher"));

        auto wieder = Anpassen();
        QVERIFY(Feld<QCheckBox>(wieder.get(), "CheckBox1")->isChecked());
        QTest::mouseClick(Feld<QCheckBox>(wieder.get(), "CheckBox1"), Qt::LeftButton);
        QCOMPARE(Feld<QLineEdit>(wieder.get(), "Edit1")->text(), QString("Vorher"));
    }

    // A dialog described with three title elements and the legend switch: the axis titles reach
    // the axes, "Nein" hides the legend and is read back on the next opening.
    void WeitereElemente() {
        Anpassungsform form;
        form.Klasse = "TProbe_G";
        form.Titel = {Titelart::Titel, Titelart::AchseX, Titelart::AchseY};
        form.Zusaetze = {&LegendeAnzeigen};
        chart->LegendeSetzen(true);
        {
            Grafikanpassung d(form, *chart);
            d.show();
            auto knoepfe = Feld<QWidget>(&d, "Legende_anzeigen")->findChildren<QRadioButton*>();
            QCOMPARE(knoepfe.size(), 2);
            QVERIFY(knoepfe[0]->isChecked());
            knoepfe[1]->setChecked(true);
            QTest::mouseClick(Feld<QCheckBox>(&d, "CheckBox3"), Qt::LeftButton);
            Feld<QLineEdit>(&d, "Edit3")->setText("Wert");
            QVERIFY(Feld<QPushButton>(&d, "Schriftart_waehlen_y")->isEnabled());
            QTest::mouseClick(Feld<QPushButton>(&d, "OKBtn"), Qt::LeftButton);
        }
        QVERIFY(!chart->LegendeSichtbar());
        QCOMPARE(chart->Titel(Titelart::AchseY).Text, QString("Wert"));
        QVERIFY(chart->Titel(Titelart::AchseY).Sichtbar);
        QVERIFY(!chart->Titel(Titelart::AchseX).Sichtbar);
        Grafikanpassung d(form, *chart);
        d.show();
        QVERIFY(Feld<QWidget>(&d, "Legende_anzeigen")->findChildren<QRadioButton*>()[1]->isChecked());
    }

    // A custom colour defined in one colour dialog is offered by the next one, also when the
    // first was cancelled; OK of the colour dialog gives the colour field its colour.
    void Benutzerfarben() {
        const QColor eigene(10, 20, 30), vorgabe(200, 100, 50);
        Zustand().Benutzerfarben[4] = vorgabe;
        auto d = Anpassen();
        auto* feld = Feld<Farbfeld>(d.get(), "Shape1");
        const QColor vorher = feld->Farbe();
        QVERIFY(ImNaechstenDialog<QColorDialog>([&] { QTest::mousePress(feld, Qt::LeftButton); },
                                                [&](QColorDialog* f) {
                                                    QCOMPARE(QColorDialog::customColor(4), vorgabe);
                                                    QColorDialog::setCustomColor(7, eigene);
                                                    f->reject();
                                                }));
        QCOMPARE(feld->Farbe(), vorher);
        QCOMPARE(Zustand().Benutzerfarben[7], eigene);

        QColorDialog::setCustomColor(7, Qt::white);  // someone else's dialog changed Qt's list
        auto anderer = std::make_unique<Diagrammansicht>(GrafikFuer("Normvert", 0)->Form);
        Grafikanpassung zweiter(TNormal_G(), *anderer);
        zweiter.show();
        QVERIFY(ImNaechstenDialog<QColorDialog>(
            [&] { QTest::mousePress(Feld<Farbfeld>(&zweiter, "Shape2"), Qt::LeftButton); },
            [&](QColorDialog* f) {
                QCOMPARE(QColorDialog::customColor(7), eigene);
                f->setCurrentColor(eigene);
                f->accept();
            }));
        QCOMPARE(Feld<Farbfeld>(&zweiter, "Shape2")->Farbe(), eigene);
    }

    // The axes as the chart data's scales give them: range, grid lines and the labels as written
    // (decimal comma); data without scales get the kern's scales in the default format.
    void AchsenNachSkalen() {
        Diagramm d = Beispiel();
        AchsenSetzen(d, Formateinstellungen{'.'});
        chart->Zeichnen(d);
        QCOMPARE(chart->AchseY()->min(), d.SkalaY.Von);
        QCOMPARE(chart->AchseY()->max(), d.SkalaY.Bis);
        QStringList erwartet;
        for (const Teilstrich& t : d.SkalaY.Teilstriche) erwartet << QString::fromStdString(t.Text);
        QCOMPARE(chart->AchseY()->categoriesLabels(), erwartet);
        QVERIFY(erwartet.contains("2.0"));
        QCOMPARE(chart->AchseY()->endValue("2.0"), 2.0);

        chart->Zeichnen(Beispiel());
        QVERIFY(chart->AchseY()->categoriesLabels().contains("2,0"));
        QVERIFY(chart->AchseX()->categoriesLabels().contains("-1,0"));
    }

    // Regression: shifted labels on a bottom axis far beyond 2^53 ended in an endless loop, the
    // step between labels (4) being smaller than the spacing of doubles there (16).
    void VersetzteBeschriftungGrosserXWerteEndet() {
        Diagramm d = Beispiel();
        d.XFest = true;
        d.XVon = 1e17;
        d.XBis = 1e17 + 64;
        d.XVersatz = 1;
        chart->Zeichnen(d);
        auto* achse = qobject_cast<QCategoryAxis*>(chart->AchseX());
        QVERIFY(achse);
        QCOMPARE(achse->min(), 1e17);
        QVERIFY(achse->count() >= 1 && achse->count() <= 20);
    }

    // Regression: data whose span overflows a double (-1e308 to 1e308) once gave the kern an empty
    // scale, and the view asked the kern again and again until the stack overflowed; values that
    // differ in their last place only once hung the kern's tick loop. Drawn without scales the view
    // takes the kern's scales once; with them it draws what they hold.
    void DatenAmRandDerDoubles_data() {
        QTest::addColumn<double>("kleinster");
        QTest::addColumn<double>("groesster");
        QTest::newRow("ueber den Doubles") << -1e308 << 1e308;
        QTest::newRow("groesste Doubles") << -std::numeric_limits<double>::max() << std::numeric_limits<double>::max();
        QTest::newRow("letzte Stelle") << 0.3 << 0.30000000000000004;
        QTest::newRow("denormal") << 1e-320 << 2e-320;
    }
    void DatenAmRandDerDoubles() {
        QFETCH(double, kleinster);
        QFETCH(double, groesster);
        Diagramm d;
        d.Punktreihen = {{"Series1", {{kleinster, groesster}, {0, 0}, {groesster, kleinster}}}};
        chart->Zeichnen(d);
        QVERIFY(chart->AchseY()->min() <= kleinster);
        QVERIFY(chart->AchseY()->max() >= groesster);
        QVERIFY(std::isfinite(chart->AchseY()->min()) && std::isfinite(chart->AchseY()->max()));
        AchsenSetzen(d, Formateinstellungen{});
        d.SkalaY.Teilstriche.clear();  // a scale without grid lines: drawn as it is, once
        chart->Zeichnen(d);
        QVERIFY(std::isfinite(chart->AchseY()->max()));
    }

    // Each filter writes its format under the name the extension rule gives.
    void SpeichernNachEndung_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QByteArray>("anfang");
        QTest::newRow("bmp") << int(Bildformat::Bmp) << "grafik"
                             << "grafik.bmp" << QByteArray("BM");
        QTest::newRow("BMP bleibt") << int(Bildformat::Bmp) << "GRAFIK.BMP"
                                    << "GRAFIK.BMP" << QByteArray("BM");
        QTest::newRow("png als bmp") << int(Bildformat::Bmp) << "grafik.png"
                                     << "grafik.png.bmp" << QByteArray("BM");
        QTest::newRow("png") << int(Bildformat::Png) << "grafik"
                             << "grafik.png" << QByteArray("\x89PNG");
        QTest::newRow("svg") << int(Bildformat::Svg) << "Grafik.Svg"
                             << "Grafik.Svg" << QByteArray("<?xml");
        QTest::newRow("pdf") << int(Bildformat::Pdf) << "grafik.svg"
                             << "grafik.svg.pdf" << QByteArray("%PDF");
    }
    void SpeichernNachEndung() {
        QFETCH(int, format);
        QFETCH(QString, name);
        QFETCH(QString, datei);
        QFETCH(QByteArray, anfang);
        QTemporaryDir ordner;
        Grafikdialog dialog(*VerfahrenNamens("Normvert"));
        auto fragen = std::make_unique<VorgegebeneAntworten>();
        auto* protokoll = fragen.get();
        dialog.RueckfragenSetzen(std::move(fragen));
        dialog.Grafik()->Chart()->Zeichnen(Beispiel());
        const QString pfad = dialog.Grafik()->BildSpeichern(ordner.filePath(name), Bildformat(format));
        QCOMPARE(pfad, ordner.filePath(datei));
        QCOMPARE(Anfang(pfad, anfang.size()), anfang);
        QVERIFY(protokoll->Protokoll().empty());
        if (Bildformat(format) == Bildformat::Svg) QVERIFY(Anfang(pfad, 4000).contains("<svg"));

        // A folder that does not exist: the error box, nothing written.
        QVERIFY(dialog.Grafik()->BildSpeichern(ordner.filePath("fehlt/x"), Bildformat(format)).isEmpty());
        QCOMPARE(protokoll->Protokoll().size(), std::size_t{1});
        QCOMPARE(protokoll->Protokoll()[0].art, Meldungsart::Fehler);
    }

    // Pictures without a dialog (vek-rechnen --grafik) are the dialog's drawing pixel for pixel: the
    // pages of "Kennwerte und Verteilung" for two samples leafed through on the chart page, and the
    // same charts saved by DiagrammeSpeichern at the size the page shows them.
    void DateienWieDieSeite() {
        const Verfahren& v = *VerfahrenNamens("Deskriptiv");
        Eingabe e;
        e.Tabellen = {Tabelle(15, 1000)};
        const char* werte[2][5] = {{"3,1", "4,5", "2,2", "5,0", "3,3"}, {"10", "12", "11", "30", "13"}};
        for (int s = 0; s < 2; ++s)
            for (int z = 0; z < 5; ++z) e.Tabellen[0].Setzen(s + 1, z + 1, werte[s][z]);
        FesteUhr uhr({2024, 5, 6, 9, 30, 0});
        e.Zeit = &uhr;
        VorgegebeneAntworten keine;
        const std::vector<Diagramm> seiten = v.Rechnen(e, keine).Diagramme;
        QCOMPARE(seiten.size(), std::size_t{3});

        Grafikdialog dialog(v);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.Seiten()->setCurrentWidget(dialog.Grafik());
        dialog.Grafik()->Folge(seiten);
        QTest::qWait(0);
        const QSize groesse = dialog.Grafik()->Chart()->size();
        QTemporaryDir ordner;
        std::vector<QString> pfade;
        for (int i = 1; i <= 3; ++i) pfade.push_back(ordner.filePath(QStringLiteral("s-%1.png").arg(i)));
        QVERIFY(!DiagrammeSpeichern(v, seiten, pfade, Bildformat::Png, groesse));
        for (int i = 1; i <= 3; ++i) {
            dialog.Grafik()->Nummer()->setValue(i);
            QTest::qWait(0);
            const QImage seite = dialog.Grafik()->Chart()->Bild();
            const QImage datei(pfade[static_cast<std::size_t>(i - 1)]);
            QCOMPARE(datei.size(), groesse);
            QVERIFY2(datei.convertToFormat(seite.format()) == seite, qPrintable(QString::number(i)));
        }
        // A folder that does not exist: the index of the first chart not written.
        QCOMPARE(DiagrammeSpeichern(v, seiten, {ordner.filePath("fehlt/x.png")}, Bildformat::Png, groesse),
                 std::optional<std::size_t>(0));
    }

    // Printing onto the kept kind of printer (here a PDF file); the clipboard gets SVG and a
    // picture.
    void DruckenUndKopieren() {
        QTemporaryDir ordner;
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(ordner.filePath("grafik.pdf"));
        QVERIFY(chart->DruckenAuf(drucker));
        QCOMPARE(Anfang(ordner.filePath("grafik.pdf"), 4), QByteArray("%PDF"));

        Grafikdialog dialog(*VerfahrenNamens("Normvert"));
        dialog.Grafik()->Zeichnen(nullptr);
        dialog.Grafik()->Chart()->Zeichnen(Beispiel());
        dialog.Grafik()->GExportBtnClick();
        const QMimeData* daten = QApplication::clipboard()->mimeData();
        QVERIFY(daten->data("image/svg+xml").contains("<svg"));
        QVERIFY(daten->hasImage());
    }

    // "Test auf Normalverteilung" from the dialog factory: each of the five tests computes, the
    // chart page holds the quantile plot, constant data leave it empty, greying reaches the chart
    // and the next drawing undoes it; the help of the chart page is context 43.
    void NormalverteilungEndeZuEnde_data() {
        QTest::addColumn<int>("test");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("Shapiro-Wilk") << 0 << "Shapiro-Wilk-Test";
        QTest::newRow("Kolmogorov-Smirnov") << 1 << "Kolmogorov-Smirnov-Anpassungstest";
        QTest::newRow("K²") << 2 << "D'Agostino-Pearson K²-Test";
        QTest::newRow("Jarque-Bera") << 3 << "Jarque-Bera-Test";
        QTest::newRow("Skewness") << 4 << "Test auf nicht-normale Skewness (<>0)";
    }
    void NormalverteilungEndeZuEnde() {
        QFETCH(int, test);
        QFETCH(QString, zeile);
        QPointer<QWidget> fenster = DialogOeffnen("Normvert", nullptr);
        auto* d = qobject_cast<Grafikdialog*>(fenster.data());
        QVERIFY(d);
        QVERIFY(QTest::qWaitForWindowExposed(d));
        d->RueckfragenSetzen(std::make_unique<VorgegebeneAntworten>());
        QCOMPARE(d->Seiten()->count(), 4);
        QCOMPARE(d->Seiten()->tabText(3), QString("Grafik"));
        Grafikseite* seite = d->Grafik();
        QVERIFY(!seite->Chart()->isEnabled());
        QVERIFY(!seite->findChild<QPushButton*>("GAnpassenBtn")->isEnabled());

        const QStringList werte = {"4,1", "5,3", "2,2", "6,8", "5,0", "3,9", "4,4", "7,1", "5,6", "4,8"};
        Gitter* g = d->Tabelle(0);
        for (int i = 0; i < werte.size(); ++i) g->model()->setData(g->model()->index(i, 0), werte[i]);
        d->Optionsseite()->findChildren<QRadioButton*>()[test]->setChecked(true);
        d->RechnenBtnClick();
        QVERIFY(d->Berichtszeilen().contains(zeile));
        QVERIFY(d->Berichtszeilen().contains("######   Test auf Normalverteilung   ######"));
        QCOMPARE(seite->Chart()->Punktreihe("Series1")->count(), 10);
        QCOMPARE(seite->Chart()->Linienreihe("Series2")->count(), 2);
        QCOMPARE(seite->Chart()->Punktreihe("Series1")->at(0).y(), 2.2);
        QCOMPARE(seite->Chart()->Punktreihe("Series1")->at(9).y(), 7.1);
        QVERIFY(seite->Chart()->isEnabled());
        for (const char* k : {"GAnpassenBtn", "GExportBtn", "GDruckenBtn", "GSpeichernBtn"})
            QVERIFY(seite->findChild<QPushButton*>(k)->isEnabled());

        const QColor fenster_ = d->palette().color(QPalette::Active, QPalette::Base);
        QCOMPARE(seite->Chart()->Panelfarbe(), fenster_);
        d->Ergvergrauen();  // greys the report and the chart
        QCOMPARE(seite->Chart()->Panelfarbe(), d->palette().color(QPalette::Active, QPalette::Dark));
        for (int i = 0; i < 10; ++i) g->model()->setData(g->model()->index(i, 0), "3");
        d->RechnenBtnClick();  // constant data: no chart is drawn, the grey stays
        QCOMPARE(seite->Chart()->Punktreihe("Series1")->count(), 0);
        QCOMPARE(seite->Chart()->Panelfarbe(), d->palette().color(QPalette::Active, QPalette::Dark));
        g->model()->setData(g->model()->index(4, 0), "4");
        d->RechnenBtnClick();
        QCOMPARE(seite->Chart()->Punktreihe("Series1")->count(), 10);
        QCOMPARE(seite->Chart()->Panelfarbe(), fenster_);

        if (test == 0) {
            // The buttons open the adjustment dialog of this chart and the picture save dialog,
            // whose chosen filter decides the format.
            QString klasse;
            QVERIFY(ImNaechstenDialog<Grafikanpassung>(
                [&] { QTest::mouseClick(seite->findChild<QPushButton*>("GAnpassenBtn"), Qt::LeftButton); },
                [&klasse](Grafikanpassung* a) {
                    klasse = a->objectName();
                    a->reject();
                }));
            QCOMPARE(klasse, QString("TNormal_G"));
            QTemporaryDir ordner;
            QVERIFY(ImNaechstenDialog<QFileDialog>(
                [&] { QTest::mouseClick(seite->findChild<QPushButton*>("GSpeichernBtn"), Qt::LeftButton); },
                [&ordner](QFileDialog* f) {
                    f->selectNameFilter("SVG-Vektorgrafiken (*.svg)");
                    // selectFile() sets the folder but leaves the name field alone while that field
                    // has the focus (which depends on window activation timing): type the name.
                    f->selectFile(ordner.filePath("plot"));
                    f->findChild<QLineEdit*>("fileNameEdit")->setText("plot");
                    static_cast<QDialog*>(f)->accept();
                }));
            QCOMPARE(Anfang(ordner.filePath("plot.svg"), 5), QByteArray("<?xml"));

            d->Seiten()->setCurrentIndex(3);
            d->HilfeBtnClick();
            QString quelle;
            for (auto* w : QApplication::topLevelWidgets())
                if (w->objectName() == "Hilfefenster" && w->isVisible())
                    quelle = w->findChild<QTextBrowser*>("Seite")->source().toString();
            QCOMPARE(quelle, QString("normalverteilung.html#grafik"));
            HilfeBeenden();
        }
        // An empty grid closes without a question.
        for (int i = 0; i < 10; ++i) g->model()->setData(g->model()->index(i, 0), QString());
        d->close();
        QTRY_VERIFY(fenster.isNull());
    }
};

QTEST_MAIN(GrafikTest)
#include "grafik.moc"
