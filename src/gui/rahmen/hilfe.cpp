#include "gui/rahmen/hilfe.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "gui/rahmen/meldungen.h"
#include "kern/dateien/einstellungen.h"
#include "kern/dateien/hilfeverzeichnis.h"

namespace vek {
namespace {

constexpr auto kStartseite = "index.html";

std::string Lesen(const QString& datei) {
    return DateiLesen(QDir(Hilfeordner()).filePath(datei).toStdString()).value_or("");
}

class Hilfefenster : public QWidget {
public:
    Hilfefenster() {
        setObjectName("Hilfefenster");
        setWindowTitle("Vek-Hilfe");
        setAttribute(Qt::WA_QuitOnClose, false);
        resize(900, 620);

        inhalt_ = new QTreeWidget;
        inhalt_->setObjectName("Inhalt");
        inhalt_->setHeaderHidden(true);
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
        connect(inhalt_, &QTreeWidget::itemActivated, this,
                [this](QTreeWidgetItem* e) { Zeigen(e->data(0, Qt::UserRole).toString()); });
        connect(inhalt_, &QTreeWidget::itemClicked, this,
                [this](QTreeWidgetItem* e) { Zeigen(e->data(0, Qt::UserRole).toString()); });

        suche_ = new QLineEdit;
        suche_->setObjectName("Stichwort");
        stichwoerter_ = new QListWidget;
        stichwoerter_->setObjectName("Stichwoerter");
        for (const auto& e : HilfeverzeichnisLesen(Lesen("stichwoerter.txt"))) {
            auto* eintrag = new QListWidgetItem(QString::fromStdString(e.Titel), stichwoerter_);
            eintrag->setData(Qt::UserRole, QString::fromStdString(e.Seite));
        }
        stichwoerter_->sortItems();
        // Typing moves to the first keyword that begins with the text, as an index does.
        connect(suche_, &QLineEdit::textChanged, this, [this](const QString& text) {
            for (int i = 0; i < stichwoerter_->count(); ++i) {
                if (stichwoerter_->item(i)->text().startsWith(text, Qt::CaseInsensitive)) {
                    stichwoerter_->setCurrentRow(i);
                    stichwoerter_->scrollToItem(stichwoerter_->item(i), QAbstractItemView::PositionAtTop);
                    return;
                }
            }
        });
        connect(suche_, &QLineEdit::returnPressed, this, [this] {
            if (auto* e = stichwoerter_->currentItem()) Zeigen(e->data(Qt::UserRole).toString());
        });
        connect(stichwoerter_, &QListWidget::itemActivated, this,
                [this](QListWidgetItem* e) { Zeigen(e->data(Qt::UserRole).toString()); });

        auto* index = new QWidget;
        auto* indexLayout = new QVBoxLayout(index);
        indexLayout->addWidget(new QLabel("Gesuchtes Stichwort:"));
        indexLayout->addWidget(suche_);
        indexLayout->addWidget(stichwoerter_);

        reiter_ = new QTabWidget;
        reiter_->addTab(inhalt_, "Inhalt");
        reiter_->addTab(index, "Index");

        seite_ = new QTextBrowser;
        seite_->setObjectName("Seite");
        seite_->setSearchPaths({Hilfeordner()});
        seite_->setOpenExternalLinks(true);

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
        if (seite_->source().isEmpty()) Zeigen(kStartseite);
        suche_->setFocus();
    }

private:
    void Zeigen(const QString& seite) {
        seite_->setSource(QUrl(seite));
        show();
        raise();
        activateWindow();
    }

    QTreeWidget* inhalt_;
    QLineEdit* suche_;
    QListWidget* stichwoerter_;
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
