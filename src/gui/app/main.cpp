#include <QApplication>

#include "gui/app/start.h"

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    return vek::Vek7(anwendung);
}
