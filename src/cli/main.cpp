// vek-rechnen, and its twin vek-rechnen-grafik built from the same file with VEK_MIT_GRAFIK.
// vek-rechnen does not load Qt, so a run starts at once; a run with --grafik continues as the twin
// (found in the same folder), which draws the charts with the dialogs' chart view.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/lauf.h"

#ifdef VEK_MIT_GRAFIK
#include <QApplication>
#include <QLocale>
#include <memory>

#include "gui/grafik/grafikdatei.h"

namespace {

// Qt starts with the first chart written, on the offscreen platform: no display needed.
class Offscreen {
public:
    explicit Offscreen(char* programm) : argv_{programm, platform_, offscreen_, nullptr} {}

    std::optional<std::size_t> operator()(const vek::Verfahren& verfahren,
                                          const std::vector<vek::Diagramm>& diagramme,
                                          const std::vector<std::string>& pfade, vek::Bildformat format,
                                          int breite, int hoehe, char dezimaltrenner) {
        if (!app_) {
            // Qt's notes on the platform ("does not support propagateSizeHints()", XDG_RUNTIME_DIR)
            // are not the user's business; standard error keeps the program's own lines.
            vorher_ = qInstallMessageHandler(&NurSchwere);
            app_ = std::make_unique<QApplication>(argc_, argv_);
        }
        // Numbers Qt writes itself follow its default locale, as in the program after start.
        QLocale::setDefault(dezimaltrenner == ',' ? QLocale(QLocale::German, QLocale::Germany)
                                                  : QLocale::c());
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

int main(int argc, char** argv) {
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    Offscreen offscreen(argv[0]);
    return vek::VekRechnen(argumente, std::cin, std::cout, std::cerr, nullptr, isatty(STDERR_FILENO) == 1,
                           std::ref(offscreen));
}

#else
#include <filesystem>

#include "cli/aufruf.h"

int main(int argc, char** argv) {
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    bool grafik = false;
    try {
        grafik = !vek::AufrufLesen(argumente).Grafikdatei.empty();
    } catch (const vek::Aufruffehler&) {
        // VekRechnen reports it.
    }
    if (grafik) {
        // Beside this program in the build folder, in the helper folder (libexec/vek) when installed.
        std::error_code fehler;
        const auto ordner = std::filesystem::read_symlink("/proc/self/exe", fehler).parent_path();
        for (const auto& zwilling : {ordner / vek::kGrafikprogramm, ordner / VEK_LIBEXEC_AUS_BIN / vek::kGrafikprogramm})
            if (!fehler) execv(zwilling.c_str(), argv);
        // Still here: no twin; VekRechnen refuses --grafik.
    }
    return vek::VekRechnen(argumente, std::cin, std::cout, std::cerr, nullptr, isatty(STDERR_FILENO) == 1);
}
#endif
