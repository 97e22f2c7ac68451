#pragma once
// For Qt tests that open modal dialogs: runs `oeffnen`, acts on the modal dialog it opens and says
// whether one opened at all, so a test cannot pass with its handler never run. A modal window of
// another type is closed (the test does not hang in it) and counts as a failure.
#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <functional>

// Use as QVERIFY(ImNaechstenDialog<QFileDialog>([&] { klick(); }, [&](QFileDialog* f) { ... }));
template <class D>
[[nodiscard]] bool ImNaechstenDialog(const std::function<void()>& oeffnen,
                                     const std::function<void(D*)>& handeln) {
    bool gefunden = false;
    // Polled, not a single zero timer: the code may spin the event loop before its dialog opens.
    QTimer wache;
    wache.setInterval(10);
    QObject::connect(&wache, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        wache.stop();
        if (auto* d = qobject_cast<D*>(modal)) {
            gefunden = true;
            handeln(d);
        } else {
            qWarning("modal window of another type: %s", modal->metaObject()->className());
            modal->close();
        }
    });
    wache.start();
    oeffnen();
    wache.stop();
    return gefunden;
}
