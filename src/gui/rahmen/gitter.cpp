/*
 * Three classes work together here. GitterModell holds the Tabelle of texts, with 1-based cells
 * behind 0-based model indices, and reports changes as clamped blocks. GitterDelegat paints each
 * column's unit label and routes the editor's key presses back to the Gitter. Gitter is the table
 * view that keeps its own selection state (anchor anker_, fixed corner ecke_, and the Markiermodus
 * and Bearbeitungsmodus flags) and drives cursor and selection itself from keys and mouse.
 * Clipboard, clearing and paste change data only through GitterModell::Aendern. Paste and deletion
 * then emit Vergrauen.
 */
#include "gui/rahmen/gitter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>

#include "gui/rahmen/meldungen.h"
#include "gui/rahmen/programmzustand.h"
#include "kern/eingabe/einfuegen.h"

namespace vek {

namespace {
// A cell holding megabytes of text is stored whole but drawn from its start only.
constexpr int kAnzeigeZeichen = 1000;
}  // namespace

// ---------------------------------------------------------------- model

GitterModell::GitterModell(const Tabellenbeschreibung& form, QObject* eltern)
    : QAbstractTableModel(eltern), form_(form), tabelle_(form.Spalten, form.Zeilen) {}

// The table is flat: any valid parent has no rows or columns.
int GitterModell::rowCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : tabelle_.Zeilen();
}

int GitterModell::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : tabelle_.Spalten();
}

// Other roles return an empty QVariant. The display role is cut to kAnzeigeZeichen bytes, while
// the edit role returns the full text, so the editor opens on the whole content.
QVariant GitterModell::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid() || index.row() >= tabelle_.Zeilen() || index.column() >= tabelle_.Spalten())
        return {};
    if (rolle != Qt::DisplayRole && rolle != Qt::EditRole) return {};
    const std::string& text = tabelle_.Zelle(index.column() + 1, index.row() + 1);
    if (rolle == Qt::DisplayRole && text.size() > static_cast<std::size_t>(kAnzeigeZeichen))
        return QString::fromUtf8(text.data(), kAnzeigeZeichen);
    return QString::fromStdString(text);
}

// This is what the view's editor writes through. The value is stored as its string form, and only
// that one cell is reported changed.
bool GitterModell::setData(const QModelIndex& index, const QVariant& wert, int rolle) {
    if (!index.isValid() || rolle != Qt::EditRole) return false;
    tabelle_.Setzen(index.column() + 1, index.row() + 1, wert.toString().toStdString());
    emit dataChanged(index, index);
    return true;
}

// A read-only grid drops ItemIsEditable, so the view opens no editor on its cells.
Qt::ItemFlags GitterModell::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    if (nurLesen_) return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

// Row captions come from form_.Zeilenbeschriftung with the 1-based row number. Columns past
// Spaltenkoepfe get a blank caption, and non-display roles fall back to the base class.
QVariant GitterModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    if (rolle != Qt::DisplayRole) return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
    if (richtung == Qt::Vertical) return QString::fromStdString(form_.Zeilenbeschriftung(abschnitt + 1));
    if (abschnitt < static_cast<int>(form_.Spaltenkoepfe.size()))
        return QString::fromStdString(form_.Spaltenkoepfe[abschnitt]);
    return QString();
}

// The block is clamped to the table before dataChanged is emitted. On a 3×100 table, {0, -3, 10,
// 500} becomes {1, 1, 3, 100} and emits index(0,0) to index(99,2). {5, 1, 8, 10} clamps to Links 5
// > Rechts 3, so nothing is emitted.
void GitterModell::Geaendert(Zellbereich b) {
    b.Links = std::max(b.Links, 1);
    b.Oben = std::max(b.Oben, 1);
    b.Rechts = std::min(b.Rechts, tabelle_.Spalten());
    b.Unten = std::min(b.Unten, tabelle_.Zeilen());
    if (b.Links > b.Rechts || b.Oben > b.Unten) return;
    emit dataChanged(index(b.Oben - 1, b.Links - 1), index(b.Unten - 1, b.Rechts - 1));
}

// ---------------------------------------------------------------- delegate

GitterDelegat::GitterDelegat(Gitter* gitter) : QStyledItemDelegate(gitter), gitter_(gitter) {}

// The view installs the delegate as event filter on each editor, so the Gitter sees a line edit's
// key presses first. When EditorTaste takes a key, the event stops here.
bool GitterDelegat::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress)
        if (auto* editor = qobject_cast<QLineEdit*>(objekt))
            if (gitter_->EditorTaste(editor, static_cast<QKeyEvent*>(ereignis))) return true;
    return QStyledItemDelegate::eventFilter(objekt, ereignis);
}

// The editor is recorded in the grid's QPointer so EditorSchliessen can commit and close it; the
// pointer turns null once Qt deletes the editor.
QWidget* GitterDelegat::createEditor(QWidget* eltern, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(eltern, option, index);
    gitter_->editor_ = editor;
    return editor;
}

QString GitterDelegat::Einheit(const QModelIndex& index) const {
    const auto& einheiten = gitter_->Modell()->Form().Einheiten;
    const auto spalte = static_cast<std::size_t>(index.column());
    return spalte < einheiten.size() ? QString::fromStdString(einheiten[spalte]) : QString();
}

// A column without a unit reserves no room. A unit 30 px wide reserves 38 px, which leaves 8 px of
// margin.
int GitterDelegat::Breite(const QStyleOptionViewItem& option, const QString& einheit) {
    return einheit.isEmpty() ? 0 : option.fontMetrics.horizontalAdvance(einheit) + 8;
}

void GitterDelegat::paint(QPainter* maler, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    const QString einheit = Einheit(index);
    if (einheit.isEmpty()) {
        QStyledItemDelegate::paint(maler, option, index);
        return;
    }
    QStyleOptionViewItem text(option);
    const int breite = Breite(option, einheit);
    // The text is painted into the cell narrowed by the unit strip, and the unit is drawn
    // right-aligned in the strip, 4 px in from the edge.
    text.rect.setRight(option.rect.right() - breite);
    QStyledItemDelegate::paint(maler, text, index);
    QRect rand(text.rect.right() + 1, option.rect.top(), breite, option.rect.height());
    const bool markiert = option.state & QStyle::State_Selected;
    // When the cell is selected, the strip is filled with the highlight colour so it matches the
    // text part.
    if (markiert) maler->fillRect(rand, option.palette.highlight());
    // save/restore keeps the pen change from leaking into later cells.
    maler->save();
    maler->setPen(option.palette.color(markiert ? QPalette::HighlightedText : QPalette::Text));
    maler->drawText(rand.adjusted(0, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, einheit);
    maler->restore();
}

void GitterDelegat::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    QStyleOptionViewItem text(option);
    // The editor is narrowed the same way, so the unit stays visible while typing.
    text.rect.setRight(option.rect.right() - Breite(option, Einheit(index)));
    QStyledItemDelegate::updateEditorGeometry(editor, text, index);
}

QSize GitterDelegat::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The width hint includes the strip, so a column sized to contents fits both text and unit.
    return QStyledItemDelegate::sizeHint(option, index) + QSize(Breite(option, Einheit(index)), 0);
}

// ---------------------------------------------------------------- grid

Gitter::Gitter(const Tabellenbeschreibung& form, QWidget* eltern)
    : QTableView(eltern), modell_(new GitterModell(form, this)), popup_(new QMenu(this)) {
    setModel(modell_);
    setItemDelegate(new GitterDelegat(this));
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // With AnyKeyPressed, typing a character on a selected cell opens its editor.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabKeyNavigation(true);
    setShowGrid(true);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // SichtbareZeilen divides the viewport height by this section size, so fixed row heights keep
    // that count exact.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setDefaultSectionSize(100);
    // Header clicks would select whole rows or columns past the grid's own selection handling.
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionsClickable(false);

    auto eintrag = [this](const char* name, const QString& text, auto handler) {
        QAction* a = popup_->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, handler);
    };
    // The menu paste forces selection mode and passes true directly. kontextmenueEinfuegen_ is set
    // only for the duration of this call.
    eintrag("Popup_Einfuegen", QStringLiteral("Einfügen    \tStrg+V"), [this] {
        Auswahlmodus();
        markiermodus_ = false;
        kontextmenueEinfuegen_ = true;
        AusClipboardEinfuegen(true);
        kontextmenueEinfuegen_ = false;
    });
    eintrag("Popup_Loeschen", QStringLiteral("Löschen     \tEntf"), [this] { BereichLoeschen(); });
    eintrag("Popup_Kopieren", QStringLiteral("Kopieren    \tStrg+C"), [this] { AuswahlKopieren(); });
    eintrag("Popup_Ausschneiden", QStringLiteral("Ausschneiden\tStrg+X"), [this] { Ausschneiden(); });
    // Starts with the cursor and the selection on (1, 1) once model and delegate are in place.
    Zuruecksetzen();
}

Gitter::~Gitter() = default;

// When no Rueckfragen is set, a Meldungsfenster owned by the grid is created on first need. A
// later FragenSetzen takes precedence over it.
Rueckfragen& Gitter::Fragen() {
    if (fragen_) return *fragen_;
    if (!eigeneFragen_) eigeneFragen_ = std::make_unique<Meldungsfenster>(this);
    return *eigeneFragen_;
}

// Without a current index the cursor reads as (1, 1).
Zelle Gitter::Cursor() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? Zelle{i.column() + 1, i.row() + 1} : Zelle{1, 1};
}

// Takes the bounding box of all selection ranges, starting from the inverted box {Spalten, Zeilen,
// 1, 1} so that the first range replaces it. Ranges over column 1, rows 2–4 and column 2, rows 3–6
// give {1, 2, 2, 6}. An empty selection gives the cursor cell.
Zellbereich Gitter::Auswahl() const {
    const QItemSelection s = selectionModel()->selection();
    if (s.isEmpty()) return Zellbereich::Aus(Cursor(), Cursor());
    Zellbereich b{Spalten(), Zeilen(), 1, 1};
    for (const QItemSelectionRange& r : s) {
        b.Links = std::min(b.Links, r.left() + 1);
        b.Oben = std::min(b.Oben, r.top() + 1);
        b.Rechts = std::max(b.Rechts, r.right() + 1);
        b.Unten = std::max(b.Unten, r.bottom() + 1);
    }
    return b;
}

void Gitter::AuswahlSetzen(Zellbereich b, Zelle cursor) {
    const QModelIndex ziel = modell_->index(cursor.Zeile - 1, cursor.Spalte - 1);
    // NoUpdate moves the current index without touching the selection; ClearAndSelect then
    // replaces the selection with the block.
    selectionModel()->setCurrentIndex(ziel, QItemSelectionModel::NoUpdate);
    selectionModel()->select(
        QItemSelection(modell_->index(b.Oben - 1, b.Links - 1), modell_->index(b.Unten - 1, b.Rechts - 1)),
        QItemSelectionModel::ClearAndSelect);
    // The fixed corner is the one opposite the cursor. For the block {2, 3, 5, 7}, cursor (5, 7)
    // gives ecke_ (2, 3), and cursor (2, 7) gives ecke_ (5, 3).
    ecke_ = {cursor.Spalte == b.Links ? b.Rechts : b.Links, cursor.Zeile == b.Oben ? b.Unten : b.Oben};
    scrollTo(ziel);
}

int Gitter::SichtbareZeilen() const {
    const int hoehe = verticalHeader()->defaultSectionSize();
    // With a 300 px viewport and 24 px rows this gives 12. The result is at least 1, and max(1,
    // hoehe) keeps a zero row height from dividing by zero.
    return std::max(1, viewport()->height() / std::max(1, hoehe));
}

void Gitter::CursorSetzen(Zelle z) { AuswahlSetzen(Zellbereich::Aus(z, z), z); }

void Gitter::Erweitern(Zelle z) {
    // The corner is saved and restored around AuswahlSetzen, so a Shift extension always stays
    // pinned to the corner it started from.
    const Zelle ecke = ecke_;
    AuswahlSetzen(Zellbereich::Aus(ecke, z), z);
    ecke_ = ecke;
}

void Gitter::Bearbeiten() {
    bearbeitung_ = true;
    markiermodus_ = false;
    // Entering edit mode collapses a block selection to the cursor cell.
    if (Auswahl() != Zellbereich::Aus(Cursor(), Cursor())) CursorSetzen(Cursor());
}

void Gitter::Auswahlmodus() {
    // Any open editor is committed before edit mode is left.
    EditorSchliessen();
    bearbeitung_ = false;
}

void Gitter::Zuruecksetzen() {
    EditorSchliessen();
    anker_ = {1, 1};
    markiermodus_ = false;
    kontextmenueEinfuegen_ = false;
    bearbeitung_ = false;
    CursorSetzen({1, 1});
}

void Gitter::EditorSchliessen() {
    if (!Editiert()) return;
    if (editor_) {
        // commitData comes first so the typed text reaches the model before the editor closes.
        commitData(editor_);
        closeEditor(editor_, QAbstractItemDelegate::NoHint);
    }
}

Zelle Gitter::ZelleBei(const QPoint& punkt) const {
    // Outside the cells (captions, beyond the last cell) counts as the nearest data cell.
    int spalte = columnAt(punkt.x()), zeile = rowAt(punkt.y());
    // columnAt gives -1 both left of the first column and right of the last one. In a 3-column
    // grid, a point far right maps to column 3 and a point left of x = 0 maps to column 1; rows
    // work the same way.
    if (spalte < 0) spalte = punkt.x() < 0 ? 0 : Spalten() - 1;
    if (zeile < 0) zeile = punkt.y() < 0 ? 0 : Zeilen() - 1;
    return {spalte + 1, zeile + 1};
}

// ---------------------------------------------------------------- keys

bool Gitter::EditorTaste(QLineEdit* editor, QKeyEvent* taste) {
    // Only Shift, Ctrl and Alt count, so keypad Enter and keypad arrows, which carry the keypad
    // modifier, count as plain keys.
    const auto mod = taste->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const Zelle c = Cursor();
    switch (taste->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter commits and closes the editor. Except on the last row, the same event then
            // goes to keyPressEvent, which moves anchor and cursor one row down.
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
            if (c.Zeile < Zeilen()) keyPressEvent(taste);
            return true;
        case Qt::Key_Right:
            if (mod != Qt::NoModifier || Spalten() < 2) return false;
            // Right leaves the cell only when the text cursor is at the end of the text and a
            // column follows. Otherwise it returns false, so the line edit moves its own text
            // cursor. The anchor shifts by one column along with the cursor.
            if (editor->cursorPosition() == editor->text().size() && c.Spalte < Spalten()) {
                commitData(editor);
                closeEditor(editor, QAbstractItemDelegate::NoHint);
                markiermodus_ = false;
                anker_.Spalte += 1;
                CursorSetzen({c.Spalte + 1, c.Zeile});
                return true;
            }
            return false;
        case Qt::Key_Left:
            if (mod != Qt::NoModifier || Spalten() < 2) return false;
            // This is the mirror case for Left: it leaves only at text position 0 and not from
            // column 1.
            if (editor->cursorPosition() == 0 && c.Spalte > 1) {
                commitData(editor);
                closeEditor(editor, QAbstractItemDelegate::NoHint);
                markiermodus_ = false;
                anker_.Spalte -= 1;
                CursorSetzen({c.Spalte - 1, c.Zeile});
                return true;
            }
            return false;
        default:
            return false;
    }
}

void Gitter::keyPressEvent(QKeyEvent* e) {
    const auto mod = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool schlicht = mod == Qt::NoModifier;
    const bool shift = mod == Qt::ShiftModifier;
    const bool editiert = Editiert();
    const Zelle c = Cursor();
    const int letzteZeile = Zeilen(), letzteSpalte = Spalten();
    // A page is one row less than the visible rows, so one row stays in view: 12 visible rows give
    // a step of 11.
    const int seite = SichtbareZeilen() - 1;

    // Navigation keys without Shift leave Markiermodus and move the anchor along with the cursor.
    auto schlichtBewegen = [&](Zelle ziel, Zelle ankerBeiMarkierung, Zelle ankerSonst) {
        // In Markiermodus the anchor jumps to the target cell. Otherwise it keeps its offset to
        // the cursor. For example, with anchor (1, 1) and cursor (3, 5), Down gives anchor (1, 2)
        // and cursor (3, 6).
        if (markiermodus_) {
            MarkierenBeenden();
            anker_ = ankerBeiMarkierung;
        } else {
            anker_ = ankerSonst;
            bearbeitung_ = false;
        }
        EditorSchliessen();
        CursorSetzen(ziel);
    };
    auto shiftBewegen = [&](Zelle ziel) {
        // A Shift move starts Markiermodus once and extends from the fixed corner ecke_.
        if (!markiermodus_) MarkierenBeginnen();
        EditorSchliessen();
        Erweitern(ziel);
    };

    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter on the last row does nothing. Otherwise anchor and cursor go one row down in
            // the same column, and Markiermodus ends.
            if (c.Zeile < letzteZeile) {
                EditorSchliessen();
                MarkierenBeenden();
                anker_ = {c.Spalte, c.Zeile + 1};
                CursorSetzen(anker_);
            }
            return;
        case Qt::Key_Home:
            // While a cell is being edited, Home and End take the general path at the end.
            if (editiert) break;
            if (schlicht) {
                MarkierenBeenden();
                anker_ = {1, 1};
                CursorSetzen(anker_);
                return;
            }
            if (shift) {
                // Shift+Home selects from the anchor to the corner DatenEckeObenLinks finds from
                // the cursor. Markiermodus starts unless the cursor already stands on (1, 1).
                if (!markiermodus_ && c != Zelle{1, 1}) MarkierenBeginnen();
                const Zelle ecke = DatenEckeObenLinks(Daten(), c);
                AuswahlSetzen(Zellbereich::Aus(anker_, ecke), ecke);
                return;
            }
            break;
        case Qt::Key_End:
            if (editiert) break;
            if (schlicht) {
                MarkierenBeenden();
                anker_ = {letzteSpalte, letzteZeile};
                CursorSetzen(anker_);
                return;
            }
            if (shift) {
                // Shift+End is the mirror of Shift+Home, using DatenEckeUntenRechts and skipping
                // Markiermodus on the last cell.
                if (!markiermodus_ && !(c.Zeile == letzteZeile && c.Spalte == letzteSpalte))
                    MarkierenBeginnen();
                const Zelle ecke = DatenEckeUntenRechts(Daten(), c);
                AuswahlSetzen(Zellbereich::Aus(anker_, ecke), ecke);
                return;
            }
            break;
        case Qt::Key_Down:
        case Qt::Key_Up: {
            const int schritt = e->key() == Qt::Key_Down ? 1 : -1;
            // At the grid's edge the arrow key is swallowed and nothing moves.
            const bool moeglich = schritt > 0 ? c.Zeile < letzteZeile : c.Zeile > 1;
            if (schlicht) {
                if (moeglich)
                    schlichtBewegen({c.Spalte, c.Zeile + schritt}, {c.Spalte, c.Zeile + schritt},
                                    {anker_.Spalte, anker_.Zeile + schritt});
                return;
            }
            if (shift) {
                if (moeglich) shiftBewegen({c.Spalte, c.Zeile + schritt});
                return;
            }
            break;
        }
        case Qt::Key_Right:
        case Qt::Key_Left: {
            // In a one-column grid, Left and Right take the general path to edit mode and the
            // view.
            if (letzteSpalte < 2) break;
            const int schritt = e->key() == Qt::Key_Right ? 1 : -1;
            const bool moeglich = schritt > 0 ? c.Spalte < letzteSpalte : c.Spalte > 1;
            if (schlicht) {
                if (moeglich)
                    schlichtBewegen({c.Spalte + schritt, c.Zeile}, {c.Spalte + schritt, c.Zeile},
                                    {anker_.Spalte + schritt, anker_.Zeile});
                return;
            }
            if (shift) {
                if (moeglich) shiftBewegen({c.Spalte + schritt, c.Zeile});
                return;
            }
            break;
        }
        case Qt::Key_PageDown:
        case Qt::Key_PageUp: {
            const bool ab = e->key() == Qt::Key_PageDown;
            auto blaettern = [&](int zeile) {
                // The target row is clamped to the grid. With a step of 11, PageDown from row 95
                // of 100 lands on 100, and PageUp from row 5 lands on 1.
                return ab ? std::min(zeile + seite, letzteZeile) : std::max(zeile - seite, 1);
            };
            const Zelle ziel{c.Spalte, blaettern(c.Zeile)};
            if (schlicht) {
                schlichtBewegen(ziel, ziel, {anker_.Spalte, blaettern(anker_.Zeile)});
                return;
            }
            if (shift) {
                if (!markiermodus_) MarkierenBeginnen();
                // With Shift, the anchor moves a page along with the cursor, while the block still
                // extends from ecke_.
                anker_.Zeile = blaettern(anker_.Zeile);
                shiftBewegen(ziel);
                return;
            }
            break;
        }
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_Pause:
        case Qt::Key_Print:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
            // Modifier and lock keys pressed alone neither enter edit mode nor move anything.
            return;
        case Qt::Key_V:
            // Ctrl+V returns here without entering edit mode or reaching the view.
            if (mod == Qt::ControlModifier) return;
            break;
        default:
            break;
    }
    // Any other key: edit mode; a typed character then edits the current cell.
    Bearbeiten();
    // After the view's own handling, which may open an editor, a block left without an editor
    // collapses to the cursor, and the fixed corner follows the cursor.
    QTableView::keyPressEvent(e);
    if (!Editiert() && Auswahl() != Zellbereich::Aus(Cursor(), Cursor())) CursorSetzen(Cursor());
    ecke_ = Cursor();
}

// ---------------------------------------------------------------- mouse

void Gitter::mousePressEvent(QMouseEvent* e) {
    // The base press handler is not called, so focus is taken here explicitly.
    setFocus(Qt::MouseFocusReason);
    const Zelle z = ZelleBei(e->position().toPoint());
    if (e->button() == Qt::LeftButton) {
        EditorSchliessen();
        linksGedrueckt_ = true;
        // Shift+click selects from the anchor and starts Markiermodus. A plain click moves the
        // anchor and the cursor to the clicked cell.
        if (e->modifiers() == Qt::ShiftModifier) {
            MarkierenBeginnen();
            AuswahlSetzen(Zellbereich::Aus(anker_, z), z);
        } else {
            anker_ = z;
            markiermodus_ = false;
            CursorSetzen(z);
        }
    } else if (e->button() == Qt::RightButton) {
        // A right click inside the selection keeps it, so the context menu acts on the whole
        // block.
        if (!Auswahl().Enthaelt(z)) {
            EditorSchliessen();
            CursorSetzen(z);
        }
    }
    e->accept();
}

void Gitter::mouseMoveEvent(QMouseEvent* e) {
    // Dragging selects from the anchor to the cell under the pointer. linksGedrueckt_ limits this
    // to drags that began with a left press on this grid, and Shift drags are ignored.
    if (linksGedrueckt_ && (e->buttons() & Qt::LeftButton) && !(e->modifiers() & Qt::ShiftModifier)) {
        const Zelle z = ZelleBei(e->position().toPoint());
        AuswahlSetzen(Zellbereich::Aus(anker_, z), z);
    }
    e->accept();
}

void Gitter::mouseReleaseEvent(QMouseEvent* e) {
    const Zelle z = ZelleBei(e->position().toPoint());
    const bool links = e->button() == Qt::LeftButton && linksGedrueckt_;
    if (e->button() == Qt::LeftButton) linksGedrueckt_ = false;
    // A release over the anchor cell, such as a plain click without a drag, enables edit mode. A
    // release elsewhere after a left press turns the drag into a block in Markiermodus.
    if (z == anker_) {
        bearbeitung_ = true;  // a plain click makes the cell editable
    } else if (links) {
        MarkierenBeginnen();
        AuswahlSetzen(Zellbereich::Aus(anker_, z), z);
    }
    e->accept();
}

void Gitter::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        // The double-clicked cell already is the current one from the press, so the editor opens
        // on it.
        Bearbeiten();
        edit(currentIndex());
    }
    e->accept();
}

// The menu opens at the pointer, and its actions work on the current selection.
void Gitter::contextMenuEvent(QContextMenuEvent* e) { popup_->exec(e->globalPos()); }

// ---------------------------------------------------------------- grid functions

bool Gitter::AusClipboardEinfuegen(bool ausKontextmenue) {
    std::optional<std::string> text;
    // Without text on the clipboard, nullopt goes to TextEinfuegen, which decides what happens.
    // The whole grid is reported as changed because the pasted block is only known afterwards.
    if (const QMimeData* daten = QGuiApplication::clipboard()->mimeData(); daten && daten->hasText())
        text = daten->text().toStdString();
    Einfuegeergebnis ergebnis;
    modell_->Aendern({1, 1, Spalten(), Zeilen()}, [&](Tabelle& t) {
        ergebnis =
            TextEinfuegen(text, t, Auswahl(), ausKontextmenue, Zustand().Optionen.ZeigeWarnungen, Fragen());
    });
    // When nothing was written, the selection stays and no Vergrauen is emitted. Otherwise the
    // pasted block is selected with the cursor at its top-left cell.
    if (!ergebnis.Geschrieben) return false;
    AuswahlSetzen(ergebnis.Auswahl, ergebnis.Auswahl.ObenLinks());
    emit Vergrauen();
    return true;
}

bool Gitter::Einfuegen() {
    Auswahlmodus();
    markiermodus_ = false;
    return AusClipboardEinfuegen(kontextmenueEinfuegen_);
}

void Gitter::AllesMarkieren() {
    const auto b = DatenBereich(Daten());
    // A grid without data leaves the selection as it is.
    if (!b) return;
    EditorSchliessen();
    AuswahlSetzen(*b, b->ObenLinks());
    anker_ = b->ObenLinks();
}

bool Gitter::TextSetzen(const std::string& text) {
    QClipboard* ablage = QGuiApplication::clipboard();
    const QString qtext = QString::fromStdString(text);
    if (ablage) ablage->setText(qtext);
    // The text is read back after setting it. A missing clipboard or text that did not arrive is
    // reported through Fragen and returns false.
    if (!ablage || ablage->text() != qtext) {
        Fragen().Fehler("Kopieren ins Clipboard nicht möglich!");
        return false;
    }
    return true;
}

bool Gitter::AuswahlKopieren() {
    EditorSchliessen();
    return TextSetzen(BereichText(Daten(), Auswahl()));
}

void Gitter::AlleDatenKopieren() {
    const std::string text = AlleDatenText(Daten());
    // Without any data, the clipboard is left untouched and no error is shown.
    if (!text.empty()) TextSetzen(text);
}

void Gitter::BereichLoeschen() {
    EditorSchliessen();
    const Zellbereich b = Auswahl();
    // Only the cleared block is reported as changed. The focus returns to the grid, for example
    // after the context menu.
    modell_->Aendern(b, [&](Tabelle& t) { vek::BereichLeeren(t, b); });
    emit Vergrauen();
    setFocus();
    CursorSetzen(b.ObenLinks());
    bearbeitung_ = false;
    markiermodus_ = false;
}

void Gitter::Ausschneiden() {
    // Cells are emptied only once their text is safely on the clipboard.
    if (AuswahlKopieren()) BereichLoeschen();
}

bool Gitter::TabelleLeeren() {
    EditorSchliessen();
    bool leer = false;
    // Returns what vek::TabelleLeeren returns; the question it may ask depends on the warning
    // option.
    modell_->Aendern({1, 1, Spalten(), Zeilen()}, [&](Tabelle& t) {
        leer = vek::TabelleLeeren(t, Zustand().Optionen.ZeigeWarnungen, Fragen());
    });
    return leer;
}

bool Gitter::DatenVerwerfenPruefen() {
    // Any open editor is committed first, so text being typed counts in the check.
    EditorSchliessen();
    return vek::DatenVerwerfenPruefen(Daten(), Zustand().Optionen.ZeigeWarnungen, Fragen());
}

}  // namespace vek
