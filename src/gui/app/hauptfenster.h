#pragma once
// The main window "Vek": categories on the left, the procedures of the category under the mouse on
// the right, the menus "Programm", "Optionen", "Test" and "Hilfe". It tracks the test dialogs it
// opened and destroys them when it closes.
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;

namespace vek {

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* eltern = nullptr);

    // The question asked when test dialogs are still open at closing; true for OK. Tests replace it.
    std::function<bool(const std::string& text)> SchliessenFragen;

    // Opens a new test dialog of the procedure (class name without the leading T) and tracks it.
    // A data file named at start (Zustand().Startdatei) goes into its first grid, once.
    void Oeffnen(const std::string& klasse);
    // Tracks a window so that closing the main window asks first and then destroys it.
    void TestdialogAufnehmen(QWidget* dialog);
    int OffeneTestdialoge();

    // The highlight trackers; nullptr stands for no highlighted button.
    QPushButton* MarkierteKategorie() const { return kategorie_; }
    QPushButton* MarkiertesVerfahren() const { return verfahren_; }

signals:
    void Beendet();

protected:
    void showEvent(QShowEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void FormShow();
    void KategorieBetreten(int nummer);
    void VerfahrenBetreten(QPushButton* knopf);
    void Zuruecksetzen();
    void Faerben(QPushButton* knopf, bool markiert);
    void MenuesAnlegen();

    std::vector<QPushButton*> kategorien_;  // BitBtn1 .. BitBtn11
    std::vector<QPushButton*> verfahren_knoepfe_;
    QLabel* Pfeil_;
    QLabel* Image1_;
    QLabel* startdatei_ = nullptr;  // in the status bar: the data file named at start
    QPushButton* kategorie_ = nullptr;
    QPushButton* verfahren_ = nullptr;
    QList<QPointer<QWidget>> testdialoge_;
    bool zentriert_ = false;
};

}  // namespace vek
