#include "Application.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>

#include "QtSettingsStore.h"
#include "QtText.h"
#include "QtTranslations.h"
#include "editor/MainForm.h"
#include "widgets/HintHook.h"

namespace travo {
namespace {

// Qt aborts without a display; say so in words instead.
bool DisplayAvailable() {
#if defined(Q_OS_LINUX)
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return true;
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

// A display that is named but cannot be opened makes Qt abort while the application
// starts; this says so in words and ends with the same exit code as no display.
QtMessageHandler previousHandler = nullptr;
void StartupMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr,
                     "travo4gsm: no display to show the window on (the window system could not be "
                     "started).\n%s\n",
                     qPrintable(text));
        std::fflush(stderr);
        std::_Exit(2);
    }
    if (previousHandler) previousHandler(type, context, text);
}

} // namespace

int RunEditor(int argc, char** argv, const std::function<void(TForm2&)>& started) {
    if (!DisplayAvailable()) {
        std::fputs("travo4gsm: no display to show the window on (DISPLAY is not set).\n"
                   "Run it on a desktop, or under xvfb-run.\n",
                   stderr);
        return 2;
    }
    previousHandler = qInstallMessageHandler(StartupMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(previousHandler);
    QCoreApplication::setApplicationName(QStringLiteral("travo4gsm")); // names the backups folder
    InstallQtTranslations();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/travo4gsm-48.png")));
    QApplication::setStyle(new TravoStyle);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    QApplication::setFont(font);

    AppState state;
    const QString programFolder = QCoreApplication::applicationDirPath();
    state.settings.ProgramPath = PathFromQ(QDir::toNativeSeparators(programFolder + u'/'));
    // An installed program's folder cannot take the saved files: the documents can.
    if (!QFileInfo(programFolder).isWritable()) {
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        state.settings.DefaultSavePath = PathFromQ(QDir::toNativeSeparators(documents + u'/'));
    }
    state.store = QtSettingsStore::OpenDefault();

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    TForm2 window(state, arguments, QDir::currentPath());
    if (started) {
        QObject::connect(
            &window, &TForm2::startupDone, &window, [&window, &started] { started(window); },
            Qt::SingleShotConnection);
    }
    window.show();
    return app.exec();
}

} // namespace travo
