/*
 * Provides the shared pieces the GUI tests run on: a one-time setup of translations, locale, style
 * and font, and a guard that fails and closes any modal dialog nobody is answering. WhenModal
 * queues each answer as a timer under one shared parent, so the guard treats a pending answer as
 * expected and DropPendingAnswers can count and remove the unused ones. Clicks, double clicks and
 * wheel turns are delivered to the top-level window's handle, while keys go as press and release
 * events straight to the target. ScriptedFiles answers file requests from a queue, and
 * EditorHarness builds the program state over a temporary folder before Start opens the window and
 * waits for its startup to finish.
 */
#include "GuiTest.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include "QtTranslations.h"
#include "widgets/HintHook.h"

namespace travo::test {

namespace {
// The queued answers are timers parented here, so the number of its timer children is the number
// of answers still waiting for a dialog.
QObject& Answers() {
    static QObject answers;
    return answers;
}

// An answer is at work on its dialog (it may wait for the dialog a while).
int answering = 0;

// What a dialog says: its name and its texts, for a failure to show.
QString Describe(QDialog* d) {
    QStringList texts;
    for (QLabel* label : d->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) texts << label->text();
    }
    return QStringLiteral("%1 (%2) \"%3\"")
        .arg(d->objectName(), QString::fromLatin1(d->metaObject()->className()),
             texts.join(QStringLiteral(" | ")));
}

// A modal dialog that no answer waits for would stop the test program until a
// timeout kills it: it fails the test at once, named, and is closed.
class UnexpectedDialogs : public QObject {
public:
    // The check runs every 50 ms on the event loop, so it also sees dialogs shown from inside a
    // nested modal loop.
    UnexpectedDialogs() {
        auto* timer = new QTimer(this);
        timer->setInterval(50);
        connect(timer, &QTimer::timeout, this, [this] { Tick(); });
        timer->start();
    }

private:
    void Tick() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A dialog is expected while an answer is running or while any answer is still queued.
        const bool expected = answering > 0 || !Answers().findChildren<QTimer*>().isEmpty();
        if (!dialog || !dialog->isVisible() || expected) {
            seen_ = nullptr;
            return;
        }
        if (seen_ != dialog) { // a moment for a test that answers it by other means
            seen_ = dialog;
            since_.start();
            return;
        }
        // A dialog fails only once it has stayed unanswered across two ticks and 250 ms; with a 50
        // ms timer it is reported about 250 to 300 ms after it first appeared.
        if (since_.elapsed() < kGrace) return;
        seen_ = nullptr;
        QTest::qFail(
            // UTF-8, as Qt Test writes it: the ANSI code page of Windows lacks Cyrillic.
            (QStringLiteral("a dialog the test did not expect: ") + Describe(dialog))
                .toUtf8()
                .constData(),
            __FILE__, __LINE__);
        // Rejecting it ends the dialog's modal loop, so the code that opened it returns and the
        // program goes on.
        dialog->done(QDialog::Rejected);
    }
    static constexpr int kGrace = 250;
    // A guarded pointer reads as null if the dialog is deleted between ticks.
    QPointer<QDialog> seen_;
    QElapsedTimer since_;
};
} // namespace

void SetUpGuiTests() {
    // Built once on the first call and kept for the whole program; its timer starts with it.
    static UnexpectedDialogs guard;
    // Standard locations point to test folders, so the tests do not touch the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    InstallQtTranslations(); // as the program does
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QApplication::setStyle(new TravoStyle);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    QApplication::setFont(font);
}

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as "<missing>", which shows up plainly in a failed
    // comparison.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

int DropPendingAnswers() {
    const auto pending = Answers().findChildren<QTimer*>();
    qDeleteAll(pending);
    // The count of answers that never met a dialog; cleanup requires it to be zero.
    return static_cast<int>(pending.size());
}

// Polls every 5 ms for a visible modal dialog and answers the first one it finds, just once.
void WhenModal(std::function<void(QDialog*)> answer) {
    auto* timer = new QTimer(&Answers());
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        timer->stop();
        // Detached from the shared parent before answering, so it no longer counts as pending and
        // DropPendingAnswers cannot delete it while the answer runs.
        timer->setParent(nullptr);
        timer->deleteLater();
        ++answering;
        answer(dialog);
        --answering;
    });
    timer->start();
}

void Click(QWidget* target, QPoint pos) {
    QWidget* top = target->window();
    // The press goes to the top-level window, at the point mapped into it, so it is routed to a
    // widget the way a real press is.
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, target->mapTo(top, pos));
}

void DoubleClick(QWidget* target, QPoint pos) {
    QWidget* top = target->window();
    QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {}, target->mapTo(top, pos));
}

void Wheel(QWidget* target, QPoint pos, int notches) {
    QWidget* top = target->window();
    const QPointF at = target->mapTo(top, pos);
    // A delta of 120 is one wheel notch; negative notch counts scroll down.
    QWheelEvent e(at, top->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(top->windowHandle(), &e);
}

QWidget* OpenCell(StringGrid* grid, int col, int row) {
    // Making the cell current scrolls it into view before the click on its centre.
    grid->SetCurrent(col, row); // scrolls it into view
    Click(grid->viewport(), grid->CellRect(col, row).center() - grid->viewport()->pos());
    Key(grid, Qt::Key_Return, "\r");
    return QApplication::focusWidget();
}

void ChooseItem(QComboBox* combo, int index) {
    QAbstractItemView* view = combo->view();
    // Does nothing when the combo's list is not open.
    if (!view->isVisible()) return;
    const QRect item = view->visualRect(combo->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    QApplication::processEvents(); // the queued close-up
    // The offscreen platform activates a popup when it shows and gives the
    // activation back to nobody when it hides, where a window manager gives it back
    // to the window.
    QTRY_VERIFY(!view->isVisible());
    // The activation is given back to the combo's window here.
    QApplication::setActiveWindow(combo->window());
}

QImage CellImage(StringGrid* grid, int col, int row) {
    const QRect cell = grid->CellRect(col, row);
    return grid->grab(cell).toImage();
}

int RedPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Counts strongly red pixels only: red above 180, with green and blue both below 90.
            if (c.red() > 180 && c.green() < 90 && c.blue() < 90) ++n;
        }
    return n;
}

int DarkPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < 80) ++n;
    return n;
}

void Paste(QLineEdit* edit, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    // Goes through the clipboard, so the pasted text meets the same filter as typed text.
    edit->paste();
}

void Key(QWidget* target, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

void Type(QWidget* target, const QString& text) {
    // Each character is sent as its own key press, with its text, so the widget handles it as
    // typed input.
    for (const QChar c : text) Key(target, Qt::Key_unknown, QString(c));
}

std::optional<QString> ScriptedFiles::Next(const FileRequest& request) {
    requests.push_back(request);
    // An empty queue answers the same way as a queued empty string: no file, as if the dialog was
    // cancelled.
    const QString answer = answers.isEmpty() ? QString() : answers.takeFirst();
    if (answer.isEmpty()) return std::nullopt;
    return answer;
}

std::optional<QString> ScriptedFiles::Open(const FileRequest& request) {
    return Next(request);
}

std::optional<QString> ScriptedFiles::Save(const FileRequest& request) {
    return Next(request);
}

EditorHarness::EditorHarness() {
    auto files = std::make_unique<ScriptedFiles>();
    // Raw pointers are kept so tests can reach the fakes after the state has taken ownership of
    // them.
    files_ = files.get();
    state_.files = std::move(files);
    auto drives = std::make_unique<FakeDrives>();
    drives_ = drives.get();
    state_.drives = std::move(drives);
    state_.backupFolder = Path("backups");
    state_.clock = &EditorHarness::Now;
    // The program path is the temporary folder, with a trailing separator.
    state_.settings.ProgramPath = dir_.Path() / "";
    state_.store = std::make_unique<QtSettingsStore>(std::make_unique<QSettings>(
        QString::fromStdString((dir_.Path() / "settings.ini").string()), QSettings::IniFormat));
}

bool EditorHarness::Start(QStringList arguments) {
    window_ = std::make_unique<TForm2>(state_, std::move(arguments),
                                       QString::fromStdString(dir_.Path().string()));
    // The spy is made before show, because startupDone may already be emitted while the window is
    // shown.
    QSignalSpy done(window_.get(), &TForm2::startupDone);
    window_->show();
    // True if startup finished during show or within ten seconds after it.
    return done.count() > 0 || done.wait(10000);
}

QString EditorHarness::Path(const QString& name) const {
    return QString::fromStdString((dir_.Path() / name.toStdString()).string());
}

QString EditorHarness::Write(const QString& name, const std::string& bytes) const {
    return QString::fromStdString(dir_.Write(name.toStdString(), bytes));
}

} // namespace travo::test
