#pragma once
// For Qt tests that open modal dialogs: runs `oeffnen`, acts on the modal dialog it opens and says
// whether one opened and closed as the handler meant, so a test can neither pass with its handler
// never run nor hang in a dialog. A modal window of another type is closed and counts as a failure;
// so does a dialog still open 10 s after the handler ran (it is rejected).
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <functional>

// Use as QVERIFY(ImNaechstenDialog<QFileDialog>([&] { klick(); }, [&](QFileDialog* f) { ... }));
template <class D>
[[nodiscard]] bool ImNaechstenDialog(const std::function<void()>& oeffnen,
                                     const std::function<void(D*)>& handeln) {
    bool gefunden = false;
    bool haengt = false;
    QPointer<QWidget> behandelt;
    QElapsedTimer seitHandeln;
    // Polled, not a single zero timer: the code may spin the event loop before its dialog opens.
    QTimer wache;
    wache.setInterval(10);
    QObject::connect(&wache, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (behandelt) {
            // The handler ran; its dialog should be closing. Never wait in it for ever.
            if (modal == behandelt && seitHandeln.elapsed() > 10000) {
                qWarning("dialog still open after its handler: %s", modal->metaObject()->className());
                haengt = true;
                if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
                else modal->close();
            }
            return;
        }
        if (!modal || gefunden) return;
        if (auto* d = qobject_cast<D*>(modal)) {
            gefunden = true;
            behandelt = modal;
            seitHandeln.start();
            handeln(d);
        } else {
            wache.stop();
            qWarning("modal window of another type: %s", modal->metaObject()->className());
            modal->close();
        }
    });
    wache.start();
    oeffnen();
    wache.stop();
    return gefunden && !haengt;
}
