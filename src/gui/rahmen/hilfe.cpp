#include "gui/rahmen/hilfe.h"

#include <QApplication>
#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "gui/rahmen/meldungen.h"
#include "kern/dateien/einstellungen.h"
#include "kern/dateien/hilfeverzeichnis.h"

namespace vek {
namespace {

constexpr auto kStartseite = "index.html";

std::string Lesen(const QString& datei) {
    return DateiLesen(QDir(Hilfeordner()).filePath(datei).toStdString()).value_or("");
}

// A tree without header whose entries keep their full text: the column takes the width of the
// longest entry and a horizontal scroll bar appears where the pane is narrower.
QTreeWidget* Verzeichnisbaum(const char* name) {
    auto* baum = new QTreeWidget;
    baum->setObjectName(QString::fromLatin1(name));
    baum->setHeaderHidden(true);
    baum->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    baum->header()->setStretchLastSection(false);
    baum->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return baum;
}

QString Seite(const QTreeWidgetItem* e) { return e->data(0, Qt::UserRole).toString(); }
QString Datei(const QString& seite) { return seite.section(QLatin1Char('#'), 0, 0); }

class Hilfefenster : public QWidget {
public:
    Hilfefenster() {
        setObjectName("Hilfefenster");
        setWindowTitle("Vek-Hilfe");
        setAttribute(Qt::WA_QuitOnClose, false);
        resize(900, 620);

        inhalt_ = Verzeichnisbaum("Inhalt");
        std::vector<QTreeWidgetItem*> eltern;
        for (const auto& e : HilfeverzeichnisLesen(Lesen("inhalt.txt"))) {
            const int ebene = std::min<int>(e.Ebene, static_cast<int>(eltern.size()));
            eltern.resize(static_cast<std::size_t>(ebene));
            auto* eintrag = ebene == 0 ? new QTreeWidgetItem(inhalt_) : new QTreeWidgetItem(eltern.back());
            eintrag->setText(0, QString::fromStdString(e.Titel));
            eintrag->setData(0, Qt::UserRole, QString::fromStdString(e.Seite));
            eltern.push_back(eintrag);
        }
        inhalt_->expandAll();
        connect(inhalt_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* e) { Zeigen(Seite(e)); });
        connect(inhalt_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* e) { Zeigen(Seite(e)); });

        suche_ = new QLineEdit;
        suche_->setObjectName("Stichwort");
        stichwoerter_ = Verzeichnisbaum("Stichwoerter");
        StichwoerterFuellen();
        // Typing moves to the first keyword that begins with the text, as an index does.
        connect(suche_, &QLineEdit::textChanged, this, [this](const QString& text) {
            for (int i = 0; i < stichwoerter_->topLevelItemCount(); ++i) {
                QTreeWidgetItem* e = stichwoerter_->topLevelItem(i);
                if (e->text(0).startsWith(text, Qt::CaseInsensitive)) {
                    stichwoerter_->setCurrentItem(e);
                    stichwoerter_->scrollToItem(e, QAbstractItemView::PositionAtTop);
                    return;
                }
            }
        });
        connect(suche_, &QLineEdit::returnPressed, this, [this] {
            if (auto* e = stichwoerter_->currentItem()) Zeigen(Seite(e));
        });
        connect(stichwoerter_, &QTreeWidget::itemActivated, this,
                [this](QTreeWidgetItem* e) { Zeigen(Seite(e)); });

        auto* index = new QWidget;
        auto* indexLayout = new QVBoxLayout(index);
        indexLayout->addWidget(new QLabel("Gesuchtes Stichwort:"));
        indexLayout->addWidget(suche_);
        indexLayout->addWidget(stichwoerter_);

        reiter_ = new QTabWidget;
        reiter_->setObjectName("Reiter");
        reiter_->addTab(inhalt_, "Inhalt");
        reiter_->addTab(index, "Index");

        seite_ = new QTextBrowser;
        seite_->setObjectName("Seite");
        seite_->setSearchPaths({Hilfeordner()});
        seite_->setOpenExternalLinks(true);
        // The contents mark the page shown, however it was reached (index, link, context number).
        connect(seite_, &QTextBrowser::sourceChanged, this, &Hilfefenster::InhaltMarkieren);

        auto* teiler = new QSplitter;
        teiler->addWidget(reiter_);
        teiler->addWidget(seite_);
        teiler->setStretchFactor(1, 1);
        teiler->setSizes({240, 660});
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(4, 4, 4, 4);
        layout->addWidget(teiler);

        kontexte_ = HilfekontexteLesen(Lesen("kontexte.txt"));
    }

    void Kontext(int nummer) {
        const auto seite = kontexte_.find(nummer);
        reiter_->setCurrentIndex(0);
        Zeigen(seite == kontexte_.end() ? QString(kStartseite) : QString::fromStdString(seite->second));
    }
    void Inhalt() {
        reiter_->setCurrentIndex(0);
        Zeigen(kStartseite);
    }
    void Index() {
        reiter_->setCurrentIndex(1);
        suche_->clear();
        // Also after the window was closed: it opens again on the page it showed.
        if (seite_->source().isEmpty())
            Zeigen(kStartseite);
        else
            Vorholen();
        suche_->setFocus();
    }

protected:
    // Esc closes the window, as in a dialog; the controls leave the key to it.
    void keyPressEvent(QKeyEvent* taste) override {
        if (taste->key() == Qt::Key_Escape && taste->modifiers() == Qt::NoModifier)
            close();
        else
            QWidget::keyPressEvent(taste);
    }

private:
    void Zeigen(const QString& seite) {
        seite_->setSource(QUrl(seite));
        Vorholen();
    }
    void Vorholen() {
        show();
        raise();
        activateWindow();
    }

    // One entry per keyword, in German alphabetical order. A keyword that leads to several pages
    // shows them beneath it, each under the title it has in the contents.
    void StichwoerterFuellen() {
        std::map<QString, QString> titel;  // page file -> its first title in the contents
        for (QTreeWidgetItemIterator i(inhalt_); *i; ++i) titel.try_emplace(Datei(Seite(*i)), (*i)->text(0));
        std::vector<std::pair<QString, QStringList>> woerter;
        for (const auto& e : HilfeverzeichnisLesen(Lesen("stichwoerter.txt"))) {
            const QString wort = QString::fromStdString(e.Titel);
            const QString seite = QString::fromStdString(e.Seite);
            auto gleich =
                std::find_if(woerter.begin(), woerter.end(), [&](const auto& w) { return w.first == wort; });
            if (gleich == woerter.end())
                woerter.push_back({wort, {seite}});
            else if (!gleich->second.contains(seite))
                gleich->second << seite;
        }
        QCollator sortierung{QLocale(QLocale::German, QLocale::Germany)};
        sortierung.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(woerter.begin(), woerter.end(), [&](const auto& a, const auto& b) {
            return sortierung.compare(a.first, b.first) < 0;
        });
        for (const auto& [wort, seiten] : woerter) {
            auto* eintrag = new QTreeWidgetItem(stichwoerter_, {wort});
            eintrag->setData(0, Qt::UserRole, seiten.constFirst());
            if (seiten.size() < 2) continue;
            for (const QString& seite : seiten) {
                const auto t = titel.find(Datei(seite));
                auto* unter = new QTreeWidgetItem(eintrag, {t == titel.end() ? Datei(seite) : t->second});
                unter->setData(0, Qt::UserRole, seite);
            }
        }
        stichwoerter_->expandAll();
    }

    // The entry of the page shown becomes the current one: the entry already current when it names
    // this page, else the first naming exactly this page, else the first naming its file; none
    // when the contents do not list the page.
    void InhaltMarkieren(const QUrl& quelle) {
        const QString seite = quelle.toString();
        if (auto* e = inhalt_->currentItem(); e && Seite(e) == seite && e->isSelected()) return;
        QTreeWidgetItem* genau = nullptr;
        QTreeWidgetItem* datei = nullptr;
        for (QTreeWidgetItemIterator i(inhalt_); *i && !genau; ++i) {
            if (Seite(*i) == seite)
                genau = *i;
            else if (!datei && Datei(Seite(*i)) == Datei(seite))
                datei = *i;
        }
        QTreeWidgetItem* ziel = genau ? genau : datei;
        inhalt_->clearSelection();
        inhalt_->setCurrentItem(ziel);
        if (ziel) inhalt_->scrollToItem(ziel);
    }

    QTreeWidget* inhalt_;
    QLineEdit* suche_;
    QTreeWidget* stichwoerter_;
    QTabWidget* reiter_;
    QTextBrowser* seite_;
    std::map<int, std::string> kontexte_;
};

QPointer<Hilfefenster>& Fenster() {
    static QPointer<Hilfefenster> fenster;
    return fenster;
}

// The window, created on first use; nullptr (after the warning) when the pages are missing.
Hilfefenster* Bereit(QWidget* ausloeser) {
    if (!HilfeVorhanden()) {
        Meldungsfenster(ausloeser).Warnung(
            "Hilfedatei nicht gefunden! Programm sollte neu installiert werden!");
        return nullptr;
    }
    if (!Fenster()) Fenster() = new Hilfefenster;
    return Fenster();
}

}  // namespace

QString Hilfeordner() {
    return QString::fromStdString(Freigabeordner(QCoreApplication::applicationDirPath().toStdString())) +
           "/hilfe";
}

bool HilfeVorhanden() { return QFile::exists(QDir(Hilfeordner()).filePath(kStartseite)); }

void HilfeKontext(int kontext, QWidget* ausloeser) {
    if (auto* f = Bereit(ausloeser)) f->Kontext(kontext);
}

void HilfeInhalt(QWidget* ausloeser) {
    if (auto* f = Bereit(ausloeser)) f->Inhalt();
}

void HilfeIndex(QWidget* ausloeser) {
    if (auto* f = Bereit(ausloeser)) f->Index();
}

void HilfeBeenden() { delete Fenster().data(); }

}  // namespace vek
