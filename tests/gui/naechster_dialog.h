#pragma once
// For Qt tests that open modal dialogs: acts on the next one as soon as it opens.
#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <functional>

// Runs `handeln` on the next modal dialog of type D as soon as it opens.
template <class D>
void BeimNaechstenDialog(std::function<void(D*)> handeln) {
    QTimer::singleShot(0, [handeln] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        QVERIFY(d);
        handeln(d);
    });
}
