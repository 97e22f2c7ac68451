#pragma once
// The data grid of a test dialog: a table view over the grid's texts with the program's two modes
// (editing and selecting), the anchor cell, the block selection by keys and mouse, and the clipboard.
#include <QAbstractTableModel>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <memory>

#include "kern/eingabe/auswahl.h"
#include "kern/eingabe/tabelle.h"
#include "kern/rechnung/rechnung.h"
#include "kern/rueckfragen.h"

class QLineEdit;
class QMenu;

namespace vek {

// The texts of a grid with its captions; one model index per data cell (row r, column c is the
// cell (c + 1, r + 1)).
class GitterModell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GitterModell(const Tabellenbeschreibung& form, QObject* eltern = nullptr);

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    bool setData(const QModelIndex& index, const QVariant& wert, int rolle) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

    const Tabelle& Daten() const { return tabelle_; }
    const Tabellenbeschreibung& Form() const { return form_; }
    // Changes the texts in one go and tells the view about the block that changed.
    template <class F>
    void Aendern(Zellbereich bereich, F&& aenderung) {
        aenderung(tabelle_);
        Geaendert(bereich);
    }
    void Geaendert(Zellbereich bereich);
    // A result grid: shown, selected and copied, never edited.
    void NurLesen() { nurLesen_ = true; }

private:
    bool nurLesen_ = false;
    Tabellenbeschreibung form_;
    Tabelle tabelle_;
};

class Gitter;

// Sees the keys of the cell editor before it does: Enter and the arrow keys at the text's ends.
class GitterDelegat : public QStyledItemDelegate {
public:
    explicit GitterDelegat(Gitter* gitter);
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    // A column with a label (Tabellenbeschreibung::Einheiten): the text and the editor keep left of
    // it, the label stands at the cell's right edge.
    void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // The label of the column of `index`, empty when it has none, and the width it takes.
    QString Einheit(const QModelIndex& index) const;
    static int Breite(const QStyleOptionViewItem& option, const QString& einheit);
    Gitter* gitter_;
};

class Gitter : public QTableView {
    Q_OBJECT
public:
    Gitter(const Tabellenbeschreibung& form, QWidget* eltern = nullptr);
    ~Gitter() override;

    const Tabelle& Daten() const { return modell_->Daten(); }
    GitterModell* Modell() const { return modell_; }
    int Spalten() const { return Daten().Spalten(); }
    int Zeilen() const { return Daten().Zeilen(); }

    // The questions of paste, clear and discard go here; the grid's own boxes when not set.
    void FragenSetzen(Rueckfragen* fragen) { fragen_ = fragen; }

    Zelle Anker() const { return anker_; }
    bool Markiermodus() const { return markiermodus_; }
    bool Bearbeitungsmodus() const { return bearbeitung_; }
    bool Editiert() const { return state() == QAbstractItemView::EditingState; }
    Zelle Cursor() const;
    Zellbereich Auswahl() const;
    // Sets cursor and selection; the selection's fixed corner is the one opposite the cursor.
    void AuswahlSetzen(Zellbereich bereich, Zelle cursor);
    // Data rows shown at once.
    int SichtbareZeilen() const;

    // Anchor (1, 1), both flags off, selection mode, cursor and selection on (1, 1).
    void Zuruecksetzen();
    void Auswahlmodus();

    // The shared grid functions; each returns whether the grid changed where that matters.
    bool AusClipboardEinfuegen(bool ausKontextmenue = false);
    void AllesMarkieren();   // and Anker := the new selection's top-left cell
    bool AuswahlKopieren();  // false when the clipboard did not take the text
    void AlleDatenKopieren();
    void BereichLoeschen();  // Bereich_loeschen
    bool TabelleLeeren();
    bool DatenVerwerfenPruefen();
    // Ctrl+V and the button: selection mode, Markiermodus off, paste.
    bool Einfuegen();
    void Ausschneiden();

    QMenu* Kontextmenue() const { return popup_; }
    // Keys of the cell editor; true when the grid took the key.
    bool EditorTaste(QLineEdit* editor, QKeyEvent* taste);

signals:
    // The data changed by a paste, a deletion or clearing: a shown report is stale.
    void Vergrauen();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;

private:
    Rueckfragen& Fragen();
    Zelle ZelleBei(const QPoint& punkt) const;
    void CursorSetzen(Zelle z);  // plain move: selection and fixed corner follow
    void Erweitern(Zelle z);     // Shift move: the fixed corner stays
    void Bearbeiten();           // edit mode: the selection shrinks to the cursor cell
    void MarkierenBeginnen() {
        markiermodus_ = true;
        bearbeitung_ = false;
    }
    void MarkierenBeenden() {
        markiermodus_ = false;
        bearbeitung_ = false;
    }
    void EditorSchliessen();
    bool TextSetzen(const std::string& text);

    GitterModell* modell_;
    QMenu* popup_;
    Rueckfragen* fragen_ = nullptr;
    std::unique_ptr<Rueckfragen> eigeneFragen_;
    Zelle anker_;
    Zelle ecke_;  // the fixed corner of the grid's own block selection
    bool markiermodus_ = false;
    bool kontextmenueEinfuegen_ = false;
    bool bearbeitung_ = false;
    bool linksGedrueckt_ = false;
    QPointer<QWidget> editor_;
    friend class GitterDelegat;
};

}  // namespace vek
