#pragma once
// The common frame of every test dialog, built from a procedure's description: the pages "Daten",
// "Optionen", "Ergebnis", the grid(s), the option fields, the report and the common buttons, keys
// and handlers. A dialog with needs of its own derives from it, adds pages (SeiteHinzufuegen) or
// option widgets (FeldHinzufuegen) and extends ErgebnisZeigen and Ergvergrauen.
#include <QDialog>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "kern/rechnung/rechnung.h"
#include "kern/rueckfragen.h"

class QButtonGroup;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QLayout;
class QVBoxLayout;

namespace vek {

class Ergebnistabellenseite;
class Fortschrittsanzeige;
class Gitter;
class Rechenlauf;

class Testdialog : public QDialog {
    Q_OBJECT
public:
    explicit Testdialog(const Verfahren& verfahren, QWidget* eltern = nullptr);
    ~Testdialog() override;

    const Verfahren& Beschreibung() const { return verfahren_; }
    QTabWidget* Seiten() const { return PageControl1; }
    Gitter* Tabelle(int i = 0) const { return tabellen_.at(static_cast<std::size_t>(i)); }
    QPlainTextEdit* Bericht() const { return erg; }
    QWidget* Optionsseite() const { return TabSheet2; }
    // The index in Seiten() of a page as the computation names it (SeiteDaten, SeiteTabelle(i),
    // SeiteOptionen, SeiteErgebnis, further pages from 3); -1 for SeiteUnveraendert.
    int Seitenindex(int seite) const;
    // The page that holds grid i (from 0, as Tabelle(i)).
    QWidget* Gitterseite(int i = 0) const { return gitterseiten_.at(static_cast<std::size_t>(i)); }
    // The print titles of grid i: the title and the job name.
    std::pair<QString, QString> Drucktitel(int i = 0) const;
    QVBoxLayout* Optionslayout() const { return optionslayout_; }

    // The page of result grid i (Verfahren::Ergebnistabellen), after every other page.
    Ergebnistabellenseite* Ergebnisseite(int i = 0) const {
        return ergebnisseiten_.at(static_cast<std::size_t>(i));
    }

    // The check box `haken` of the options page shows result-grid page i while it is ticked; unticking
    // also empties the page.
    void ErgebnisseiteAnHaken(const QString& haken, int i = 0);

    // A further page (e.g. "Grafik"), before the result-grid pages; returns its index.
    int SeiteHinzufuegen(QWidget* seite, const QString& titel);
    // An option field read at each computation (edit text, radio index, "an"/"aus"), and set in that
    // form when a computation sets it anew (Ergebnis::Optionsfelder).
    void FeldHinzufuegen(const std::string& name, std::function<std::string()> leser,
                         std::function<void(const std::string&)> setzer = {});
    // The option fields as they stand now, declared as the procedure declares them.
    Felder Optionsfelder() const;

    // Boxes and questions of the dialog and its grids; the real message boxes unless replaced.
    void RueckfragenSetzen(std::unique_ptr<Rueckfragen> fragen);
    Rueckfragen& Fragen() { return *fragen_; }

    bool ErgebnisVergraut() const { return vergraut_; }
    // Whether a computation runs; the progress bar and its "Abbrechen" button below the pages.
    bool Rechnet() const;
    QProgressBar* Fortschrittsbalken() const;
    QPushButton* AbbrechenKnopf() const;
    // Writes the report to a file: Windows-1252, every line ending in CR LF. False on failure.
    bool ErgebnisSpeichern(const QString& pfad);
    // The report's lines as the report field holds them.
    QStringList Berichtszeilen() const;

public slots:
    // The computation runs on a worker thread; the window handles its events meanwhile. Returns when
    // it has ended and its report is shown, as a computation on the window's thread would.
    void RechnenBtnClick();
    void FromClipboardBtnClick();
    void ClearBtnClick();
    void MarkierBtnClick();
    void ExportBtnClick();
    void LadenBtnClick();
    // The file loaded into the first grid, as "Daten laden" loads a chosen one.
    void DateiLaden(const QString& datei);
    void SpeichernBtnClick();
    void DruckenBtnClick();
    void ErgDruckenBtnClick();
    void ErgExportBtnClick();
    void ErgSpeichernBtnClick();
    void HilfeBtnClick();
    void RetourBtnClick();
    virtual void Ergvergrauen();

signals:
    // The report was greyed: dialogs with result grids or charts grey theirs too.
    void Vergraut();

protected:
    virtual void ErgebnisZeigen(const Ergebnis& ergebnis);
    // The buttons of the option page's radio group `name`; null when there is none.
    QButtonGroup* Auswahlgruppe(const std::string& name) const;
    void FormShow();
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void reject() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    QPlainTextEdit* erg;
    // The buttons of the page "Daten", or of the first grid's own page.
    QPushButton* RechnenBtn;
    // "&Rechnen" on "Optionen" (RechnenBtn2, or numbered after the grids' own pages).
    QPushButton* RechnenBtn2;
    QPushButton* FromClipboardBtn;
    QPushButton* LadenBtn;
    QPushButton* ClearBtn;
    QPushButton* MarkierBtn;
    QPushButton* SpeichernBtn;
    QPushButton* ExportBtn;
    QPushButton* DruckenBtn;
    QPushButton* ErgDruckenBtn;
    QPushButton* ErgExportBtn;
    QPushButton* ErgSpeichernBtn;
    QPushButton* RetourBtn;
    QPushButton* HilfeBtn;

private:
    // The grid buttons of a page; Gitter is the grid they act on, null on "Daten" (the grid focused last).
    struct Knopfreihe {
        vek::Gitter* Gitter = nullptr;
        QPushButton *Rechnen, *FromClipboard, *Laden, *Clear, *Markier, *Speichern, *Export, *Drucken;
    };
    QLayout* KnoepfeAnlegen(QWidget* seite, const QString& nummer, Gitter* gitter);
    QLayout* GitterMitTiteln(Gitter* g, const Tabellenbeschreibung& form, QWidget* seite);
    // The grid of the page showing: the keys and buttons act on it; null on other pages.
    Gitter* SeitenGitter() const;
    void LaufBeendet();
    void ErgebnisLeeren();
    bool FensterTaste(QWidget* ziel, QKeyEvent* taste);
    void OptionsfelderAufbauen();
    void ErgebnisKopieren();
    void AuswahlZeigen(const std::string& feld, int index);

    const Verfahren& verfahren_;
    std::vector<Gitter*> tabellen_;
    std::vector<QWidget*> gitterseiten_;  // the page of each grid
    std::vector<Knopfreihe> reihen_;
    bool eigeneSeiten_ = false;  // each grid on a page of its own
    std::vector<Ergebnistabellenseite*> ergebnisseiten_;
    Gitter* aktiv_ = nullptr;
    QVBoxLayout* optionslayout_ = nullptr;
    std::map<std::string, std::function<std::string()>> felder_;
    std::map<std::string, std::function<void(const std::string&)>>
        feldsetzer_;  // for Ergebnis::Optionsfelder
    std::unique_ptr<Rueckfragen> fragen_;
    bool vergraut_ = false;
    bool gezeigt_ = false;
    const Systemuhr uhr_;
    Rechenlauf* lauf_ = nullptr;
    Fortschrittsanzeige* fortschritt_ = nullptr;
    bool geaendertImLauf_ = false;     // the grid changed while computing: the new report is stale
    bool schliessenNachLauf_ = false;  // closed while computing: goes when the worker has ended
    // Radio groups showing the computation's choice, with the user's item to put back at its end.
    std::map<std::string, int> auswahlVorher_;
};

}  // namespace vek
