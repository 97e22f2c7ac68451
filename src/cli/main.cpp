#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/lauf.h"

#ifdef VEK_MIT_GRAFIK
#include <QApplication>

#include "gui/grafik/grafikdatei.h"

namespace {

// Qt starts only for a run that writes charts, on the offscreen platform: no display needed, and a
// run without --grafik stays as quick as before.
class Offscreen {
public:
    explicit Offscreen(char* programm) : argv_{programm, platform_, offscreen_, nullptr} {}

    std::optional<std::size_t> operator()(const vek::Verfahren& verfahren,
                                          const std::vector<vek::Diagramm>& diagramme,
                                          const std::vector<std::string>& pfade, vek::Bildformat format,
                                          int breite, int hoehe) {
        if (!app_) {
            // Qt's notes on the platform ("does not support propagateSizeHints()", XDG_RUNTIME_DIR)
            // are not the user's business; standard error keeps the program's own lines.
            vorher_ = qInstallMessageHandler(&NurSchwere);
            app_ = std::make_unique<QApplication>(argc_, argv_);
        }
        std::vector<QString> dateien;
        for (const auto& p : pfade) dateien.push_back(QString::fromStdString(p));
        return vek::DiagrammeSpeichern(verfahren, diagramme, dateien, format, QSize(breite, hoehe));
    }

private:
    static void NurSchwere(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
        if (art == QtCriticalMsg || art == QtFatalMsg) vorher_(art, ort, text);
    }
    static inline QtMessageHandler vorher_ = nullptr;
    // "-platform offscreen" on the command line wins over QT_QPA_PLATFORM.
    char platform_[10] = "-platform";
    char offscreen_[10] = "offscreen";
    int argc_ = 3;
    char* argv_[4];
    std::unique_ptr<QApplication> app_;
};

}  // namespace
#endif

int main(int argc, char** argv) {
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    vek::Grafikzeichner zeichner;
#ifdef VEK_MIT_GRAFIK
    Offscreen offscreen(argv[0]);
    zeichner = std::ref(offscreen);
#endif
    return vek::VekRechnen(argumente, std::cin, std::cout, std::cerr, nullptr, zeichner);
}
