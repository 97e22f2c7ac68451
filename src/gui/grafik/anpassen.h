#pragma once
// The dialogs "Grafik anpassen": one machinery, described per chart by an Anpassungsform (which
// title elements, point groups, line groups and further controls it offers). The dialog reads the
// chart when it is shown and writes it on "OK" only; "&Zurück" and Esc leave the chart unchanged.
#include <QDialog>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "gui/grafik/diagrammansicht.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace vek {

// The custom colours of the colour dialogs are Zustand().Benutzerfarben: loaded into a colour
// dialog before it opens and saved back after it closes, whatever the answer.
void BenutzerfarbenLaden();
void BenutzerfarbenSichern();
// The colour dialog preset with `farbe`; the chosen colour, or nothing on cancel.
std::optional<QColor> FarbeWaehlen(const QColor& farbe, QWidget* eltern);

// A colour field: a small rounded square filled with its colour; a mouse press opens the colour
// dialog.
class Farbfeld : public QWidget {
    Q_OBJECT
public:
    explicit Farbfeld(QWidget* eltern = nullptr);
    QColor Farbe() const { return farbe_; }
    void FarbeSetzen(const QColor& farbe);
    QSize sizeHint() const override { return {28, 22}; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;

private:
    QColor farbe_ = Qt::white;
};

// A control of one dialog beyond titles, groups and background (a legend switch, ...). Einstellen
// comes after Aufbauen with the test dialog's option fields as they stand, for captions that
// depend on them.
class Anpassungszusatz {
public:
    virtual ~Anpassungszusatz() = default;
    virtual void Aufbauen(QWidget* eltern, QBoxLayout* layout) = 0;
    virtual void Einstellen(const Felder&) {}
    virtual void Lesen(const Diagrammansicht& chart) = 0;
    virtual void Schreiben(Diagrammansicht& chart) const = 0;
};
using Zusatzfabrik = std::function<std::unique_ptr<Anpassungszusatz>()>;

// Radio group "Legende" with "Ja" and "Nein": the legend shows exactly when "Ja" is chosen.
std::unique_ptr<Anpassungszusatz> LegendeAnzeigen();
// Radio group "Klassennummern" with "  Anzeigen" and "  Nicht anzeigen": the labels and tick marks of
// the bottom axis show exactly when "  Anzeigen" is chosen.
std::unique_ptr<Anpassungszusatz> KlassennummernAnzeigen();

// The caption of a control from the test dialog's option fields; an empty caption hides the control.
using Beschriftungsregel = std::function<QString(const Felder&)>;
Beschriftungsregel FesteBeschriftung(const QString& text);

// A colour field (object name Name) for a set of series of any kind: it shows the colour of the
// first and gives its colour to all of them, in the order of the fields.
struct Farbangabe {
    QString Name;
    Beschriftungsregel Beschriftung;
    QStringList Reihen;
    bool Fuellung = false;  // bars keep their outline and take the colour as fill only
};
// Group `titel` ("Farben") with one row per colour field.
Zusatzfabrik Farbfelder(std::vector<Farbangabe> felder, QString titel = QStringLiteral("Farben"));

// A line width 1 to Bis or automatic for a set of line series: the list (object name "Breite_" +
// Name) and the box " Auto" ("Auto_" + Name). " Auto" ticked or no item chosen stores the width as
// automatic (the width the chart data give).
struct Breitenangabe {
    QString Name;
    Beschriftungsregel Beschriftung;
    QStringList Reihen;
    int Bis = 15;
};
// Group "Linienstärke" with one row per width.
Zusatzfabrik Linienbreiten(std::vector<Breitenangabe> breiten);

struct Reihengruppe {
    QString Beschriftung;  // "Daten", "Gerade", ...
    QString Reihe;         // "Series1", ...
};

struct Anpassungsform {
    QString Klasse;  // "TNormal_G"
    std::vector<Titelart> Titel;
    std::vector<Reihengruppe> Punktgruppen;
    std::vector<Reihengruppe> Liniengruppen;
    bool Hintergrund = true;
    bool OhneGraut = true;  // ticking " Ohne" greys the text field
    bool HilfeAn = false;   // help button enabled (it has no topic)
    std::vector<Zusatzfabrik> Zusaetze;
};

// The symbol and line style lists in the order the dialogs offer them.
extern const std::vector<std::pair<QString, Symbol>> kSymbole;
extern const std::vector<std::pair<QString, Qt::PenStyle>> kLinienarten;

class Grafikanpassung : public QDialog {
    Q_OBJECT
public:
    // `optionen`: the option fields of the test dialog, for captions that depend on them.
    Grafikanpassung(const Anpassungsform& form, Diagrammansicht& chart, QWidget* eltern = nullptr,
                    const Felder& optionen = {});
    ~Grafikanpassung() override;

public slots:
    void OKBtnClick();
    void HelpBtnClick() {}

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    struct Titelzeile {
        Titelart art;
        QCheckBox* ohne;
        QLineEdit* text;
        QPushButton* schrift;
        Titelzustand schriftsatz;  // font record
    };
    // A point group (symbol, size) or a line group (line style, width).
    struct Gruppe {
        QString reihe;
        Farbfeld* farbe;
        QComboBox* stil;
        QComboBox* groesse;
    };
    struct Listenzeile {
        QString text, name;
        QStringList eintraege;
    };

    void FormShow();
    void OhneClick(Titelzeile& z);
    void SchriftartClick(Titelzeile& z);
    void Farbfeldklick(Farbfeld* feld);
    Farbfeld* NeuesFarbfeld(QWidget* eltern);
    Gruppe Gruppenbox(const Reihengruppe& g, QBoxLayout* zeile, const Listenzeile& stil,
                      const Listenzeile& groesse, int nummer);

    const Anpassungsform& form_;
    Diagrammansicht& chart_;
    std::vector<std::unique_ptr<Titelzeile>> titel_;
    std::vector<Gruppe> punkte_;
    std::vector<Gruppe> linien_;
    Farbfeld* hintergrund_ = nullptr;
    std::vector<std::unique_ptr<Anpassungszusatz>> zusaetze_;
    int farbfelder_ = 0;
};

}  // namespace vek
