#include "gui/app/info.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace vek {
namespace {

constexpr auto kDank1 = "Programmierung und Gestaltung: das Vek-Team";
constexpr auto kDankUeberschrift = "Besonderer Dank an:";
constexpr auto kDank = "alle, die Fehler gemeldet und Beispieldaten beigesteuert haben";

}  // namespace

QPixmap Programmbild(int breite, int hoehe) {
    QPixmap bild(breite, hoehe);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    const double rand = breite * 0.06;
    const double b = breite - 2 * rand, h = hoehe - 2 * rand;
    auto dichte = [](double z) { return std::exp(-z * z / 2); };
    // Histogram of a sample around the curve.
    const int saeulen = 9;
    const double hoehen[saeulen] = {0.05, 0.15, 0.42, 0.78, 0.97, 0.82, 0.38, 0.17, 0.04};
    maler.setPen(QPen(QColor(0x23, 0x6A, 0xFF), 1));
    for (int i = 0; i < saeulen; ++i) {
        const double x = rand + b * i / saeulen;
        const double hs = h * 0.85 * hoehen[i];
        maler.setBrush(QColor(0x99, 0xCB, 0xFF));
        maler.drawRect(QRectF(x + 1, rand + h - hs, b / saeulen - 2, hs));
    }
    QPainterPath kurve;
    for (int i = 0; i <= 100; ++i) {
        const double z = -3.2 + 6.4 * i / 100;
        const QPointF p(rand + b * i / 100, rand + h - h * 0.9 * dichte(z));
        i == 0 ? kurve.moveTo(p) : kurve.lineTo(p);
    }
    maler.setBrush(Qt::NoBrush);
    maler.setPen(QPen(QColor(0xFF, 0x6A, 0x23), 3));
    maler.drawPath(kurve);
    maler.setPen(QPen(Qt::black, 2));
    maler.drawLine(QPointF(rand, rand + h), QPointF(rand + b, rand + h));
    return bild;
}

TAboutBox::TAboutBox(QWidget* eltern) : QDialog(eltern) {
    setWindowTitle("Info");
    setWindowModality(Qt::WindowModal);
    ProgramIcon_ = new QLabel;
    ProgramIcon_->setObjectName("ProgramIcon");
    ProgramIcon_->setPixmap(Programmbild(96, 96));
    ProgramIcon_->setCursor(Qt::PointingHandCursor);
    ProgramIcon_->installEventFilter(this);

    auto* name = new QLabel("<b>Vek</b>");
    name->setObjectName("ProductName");
    auto* version = new QLabel("Version 7.2");
    version->setObjectName("Version");
    auto* beschreibung = new QLabel("Statistik für alle, die den passenden Test für ihre Daten suchen.");
    beschreibung->setWordWrap(true);
    Dank1_ = new QLabel(kDank1);
    Dank1_->setObjectName("Dank1");
    Dank2_ = new QLabel;
    Dank2_->setObjectName("Dank2");
    Dank2_->setMinimumWidth(420);

    auto* ok = new QPushButton("OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* oben = new QHBoxLayout;
    oben->addWidget(ProgramIcon_, 0, Qt::AlignTop);
    auto* texte = new QVBoxLayout;
    for (auto* l : {name, version, beschreibung}) texte->addWidget(l);
    texte->addStretch();
    oben->addLayout(texte, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addSpacing(12);
    layout->addWidget(Dank1_);
    layout->addWidget(Dank2_);
    auto* knopfzeile = new QHBoxLayout;
    knopfzeile->addStretch();
    knopfzeile->addWidget(ok);
    knopfzeile->addStretch();
    layout->addLayout(knopfzeile);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TAboutBox::ProgramIconClick() {
    if (wartet_) return;
    Dank1_->setText(kDankUeberschrift);
    Dank2_->setText(kDank);
    // The window keeps painting while it waits; input to any window is swallowed meanwhile.
    wartet_ = true;
    qApp->installEventFilter(this);
    // A coarse timer may fire a little early; wait again until more than Wartezeit ms have passed.
    QElapsedTimer uhr;
    uhr.start();
    while (!uhr.hasExpired(Wartezeit)) {
        QEventLoop schleife;
        QTimer::singleShot(static_cast<int>(Wartezeit - uhr.elapsed() + 1), Qt::PreciseTimer, &schleife,
                           &QEventLoop::quit);
        schleife.exec();
    }
    qApp->removeEventFilter(this);
    wartet_ = false;
    Dank1_->setText(kDank1);
    Dank2_->clear();
}

bool TAboutBox::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (wartet_) {
        switch (ereignis->type()) {
            case QEvent::Close:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::Wheel:
            case QEvent::Shortcut:
            case QEvent::ShortcutOverride:
                return true;
            default:
                return false;
        }
    }
    if (objekt == ProgramIcon_ && ereignis->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(ereignis)->button() == Qt::LeftButton) {
        ProgramIconClick();
        return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

}  // namespace vek
