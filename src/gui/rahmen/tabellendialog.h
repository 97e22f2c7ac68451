#pragma once
// A test dialog with result grids: the frame, plus one page per name in Verfahren::Ergebnistabellen
// ("Residuen") holding a read-only grid (captions "Stichprobe j" / "Residuum i") and the buttons
// "&Drucken", "Komplett ins Clipboard &kopieren" and "&Speichern". Grid and buttons stay disabled until
// a computation fills the grid; a stale report greys the grid too.
#include <vector>

#include "gui/rahmen/testdialog.h"

class QPushButton;
class QTableView;

namespace vek {

class GitterModell;

class Tabellendialog : public Testdialog {
    Q_OBJECT
public:
    explicit Tabellendialog(const Verfahren& verfahren, QWidget* eltern = nullptr);

    QTableView* Ergebnistabelle(int i = 0) const { return seiten_.at(static_cast<std::size_t>(i)).gitter; }
    const vek::Tabelle& Ergebnisdaten(int i = 0) const;

    void Ergvergrauen() override;

protected:
    void ErgebnisZeigen(const Ergebnis& ergebnis) override;

private:
    struct Seite {
        QTableView* gitter = nullptr;
        GitterModell* modell = nullptr;
        QPushButton *drucken = nullptr, *kopieren = nullptr, *speichern = nullptr;
        std::string name;
    };
    void Fuellen(Seite& seite, const vek::Tabelle* tabelle);
    std::vector<Seite> seiten_;
};

}  // namespace vek
