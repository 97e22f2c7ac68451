#pragma once
// A test dialog with chart pages after "Ergebnis", one per name in Verfahren::Grafikseiten: each
// draws its chart from the result (or, for Verfahren::GrafikBlaettern, the one page leafs through
// all charts of the result), and greying the report greys the charts too.
#include <vector>

#include "gui/rahmen/testdialog.h"

namespace vek {

class Grafikseite;

class Grafikdialog : public Testdialog {
    Q_OBJECT
public:
    explicit Grafikdialog(const Verfahren& verfahren, QWidget* eltern = nullptr);

    Grafikseite* Grafik(int i = 0) const { return seiten_.at(static_cast<std::size_t>(i)); }

protected:
    void ErgebnisZeigen(const Ergebnis& ergebnis) override;

private:
    std::vector<Grafikseite*> seiten_;
};

}  // namespace vek
