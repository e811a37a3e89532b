/*
 * Implements the look shared by every window. Hints are taken from the help table and stored with
 * their context as a widget property. Focus colouring works through palette changes that event
 * filters apply; the filters are parented to the controls they watch. A picture button's face,
 * picture and caption, is rendered into a pixmap that becomes the button's icon. It is repainted
 * when the button gains or loses the focus or is enabled or disabled.
 */
#include "widgets/Look.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>

#include "QtText.h"
#include "widgets/Help.h"

namespace travo {

namespace colors {
// These colours are read from the application palette on each call, so they follow a palette set
// after startup.
QColor ButtonFace() {
    return QApplication::palette().color(QPalette::Button);
}
QColor Window() {
    return QApplication::palette().color(QPalette::Base);
}
QColor WindowText() {
    return QApplication::palette().color(QPalette::Text);
}
} // namespace colors

void SetHelpHint(QWidget* control, int context) {
    const R_HELP_Type* record = FindHelp(context);
    // A null control or an unknown context returns before anything changes. The property is what
    // HelpContext reads back, and the tooltip is what HintHook shows.
    if (!control || !record) return;
    control->setProperty("helpContext", context);
    control->setToolTip(QFromUtf8(record->text));
}

int HelpContext(const QWidget* control) {
    // A control never given a context has no such property; the invalid QVariant converts to 0.
    return control ? control->property("helpContext").toInt() : 0;
}

void SetFocusColor(QWidget* control, bool focused) {
    if (!control) return;
    // palette() returns a copy, so each role is set on the copy and the whole palette is then
    // assigned back.
    auto paint = [&](std::initializer_list<QPalette::ColorRole> roles, QColor normal) {
        QPalette p = control->palette();
        for (auto role : roles) p.setColor(role, focused ? colors::Focused : normal);
        control->setPalette(p);
    };
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        // When focus leaves, a read-only line edit returns to the button face and an editable one
        // to the window colour.
        paint({QPalette::Base}, edit->isReadOnly() ? colors::ButtonFace() : colors::Window());
    } else if (qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractItemView*>(control)) {
        paint({QPalette::Base, QPalette::Button}, colors::Window());
    } else if (qobject_cast<QPushButton*>(control) && !qobject_cast<PictureButton*>(control)) {
        // A plain button takes the yellow face a picture button paints for itself.
        paint({QPalette::Button}, colors::ButtonFace());
    } else if (qobject_cast<QLabel*>(control) || qobject_cast<QCheckBox*>(control) ||
               qobject_cast<QRadioButton*>(control) || qobject_cast<QSlider*>(control)) {
        // These paint no background of their own: a check box would fill with its
        // button role, not the window's. Unfocused they show the face they stand on,
        // so a control that once had the focus leaves no band behind.
        paint({control->backgroundRole()}, colors::ButtonFace());
        // The background is filled only while focused, so an unfocused control shows its parent's
        // face.
        control->setAutoFillBackground(focused);
    }
}

namespace {

// Parented to the control, so it is deleted together with it. Its filter never consumes an event.
class FocusTracker : public QObject {
public:
    FocusTracker(QWidget* control, std::function<void()> onEnter)
        : QObject(control), onEnter_(std::move(onEnter)) {
        control->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* w = static_cast<QWidget*>(watched);
        if (e->type() == QEvent::FocusIn) {
            // The callback runs before the colour changes.
            if (onEnter_) onEnter_();
            SetFocusColor(w, true);
        } else if (e->type() == QEvent::FocusOut) {
            SetFocusColor(w, false);
        }
        return false;
    }

private:
    std::function<void()> onEnter_;
};

// Colours every label as the watched control gains or loses the focus; the labels' own focus is
// not looked at.
class LabelFollower : public QObject {
public:
    LabelFollower(QWidget* control, std::vector<QWidget*> labels)
        : QObject(control), labels_(std::move(labels)) {
        control->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
            for (QWidget* label : labels_) SetFocusColor(label, e->type() == QEvent::FocusIn);
        }
        return false;
    }

private:
    std::vector<QWidget*> labels_;
};

} // namespace

void HighlightLabelsWithFocus(QWidget* control, std::vector<QWidget*> labels) {
    // The follower is owned by the control through its parent, so no pointer needs to be kept.
    new LabelFollower(control, std::move(labels));
}

void TrackFocus(QWidget* control, std::function<void()> onEnter) {
    SetFocusColor(control, control->hasFocus()); // its class colour from the start
    new FocusTracker(control, std::move(onEnter));
}

PictureButton::PictureButton(QWidget* parent, int tag, bool pictureAbove)
    : QPushButton(parent), tag_(tag), pictureAbove_(pictureAbove) {
    // Taking focus by Tab or by click is what triggers the yellow face through focusInEvent.
    setFocusPolicy(Qt::StrongFocus);
}

FaceSource MakeFaces(std::vector<QPixmap> pictures, std::vector<QString> captions) {
    return std::make_shared<const ButtonFaces>(
        ButtonFaces{std::move(pictures), std::move(captions)});
}

QString PictureButton::Caption() const {
    // A negative tag uses its absolute value: tag 3 or -3 gives captions[2]. Tag 0, missing faces
    // or an index past the table give an empty caption.
    const size_t index = static_cast<size_t>(tag_ < 0 ? -tag_ : tag_);
    if (!faces_ || index == 0 || index > faces_->captions.size()) return {};
    return faces_->captions[index - 1];
}

const std::vector<QPixmap>& PictureButton::Pictures() const {
    // A static empty vector keeps the returned reference valid for a button that has no faces.
    static const std::vector<QPixmap> none;
    return faces_ ? faces_->pictures : none;
}

PictureButton* MakeDialogButton(QWidget* dialog, const char* name, int tag, FaceSource faces,
                                int pointSize) {
    auto* b = new PictureButton(dialog, tag, false);
    b->setObjectName(name);
    b->SetFaceSource(std::move(faces));
    // Not auto-default, so a focused button does not also become the dialog's default button.
    b->setAutoDefault(false);
    QFont face = b->font();
    face.setBold(true);
    if (pointSize > 0) face.setPointSize(pointSize);
    b->setFont(face);
    return b;
}

void PictureButton::SetGlyph(const QPixmap& glyph) {
    glyph_ = glyph;
    setIcon(QIcon(glyph));
    // The size is divided by the device pixel ratio so a high-DPI pixmap is shown at its logical
    // size.
    setIconSize(glyph.size() / glyph.devicePixelRatio());
}

void PictureButton::changeEvent(QEvent* e) {
    QPushButton::changeEvent(e);
    // The face was painted in the state's colours: a button enabled again must not
    // keep the grey caption of its disabled time.
    if (e->type() == QEvent::EnabledChange) {
        if (hasFocus())
            PaintButtonFocused(this);
        else
            PaintButtonNormal(this);
    }
}

void PictureButton::focusInEvent(QFocusEvent* e) {
    QPushButton::focusInEvent(e);
    PaintButtonFocused(this);
}

void PictureButton::focusOutEvent(QFocusEvent* e) {
    QPushButton::focusOutEvent(e);
    PaintButtonNormal(this);
}

void PictureButton::keyPressEvent(QKeyEvent* e) {
    // Enter presses the focused button, the one painted yellow, and not the window's
    // default button: the installer confirms what he sees highlighted.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Both Return and keypad Enter click, because KeypadModifier is masked out. Enter with
        // Shift or Ctrl goes to QPushButton.
        click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

QColor PictureBackground() {
    return {150, 160, 175};
}

void PaintButtonGlyph(PictureButton* button, const std::vector<QPixmap>& pictures, QColor face,
                      const QString& caption) {
    // The caption is drawn into the pixmap, so the button's own text is cleared even when nothing
    // is painted.
    button->setText({});
    const int W = button->width() - 6, H = button->height() - 6;
    // A button not yet given a size has W or H at 0 or below. It keeps its previous glyph.
    if (W <= 0 || H <= 0) return;
    QPixmap bitmap(W, H);
    QPainter p(&bitmap);
    // The 2 px band between bitmap and inner shows the frame colour around the face.
    const QRect inner(2, 2, W - 4, H - 4);
    int w = 0;
    const int tag = button->Tag();
    // A tag of 0 or less, or one past the picture table, paints a red frame with no picture. w
    // then stays 0, so a caption gets the full width.
    if (tag > 0 && static_cast<size_t>(tag) <= pictures.size()) {
        const QPixmap& picture = pictures[static_cast<size_t>(tag - 1)];
        w = picture.width();
        const int h = picture.height();
        p.fillRect(bitmap.rect(), PictureBackground());
        p.fillRect(inner, face);
        QPoint at;
        // Example with W=100, H=40 and a 32×32 picture: with no caption it goes to (34,4); placed
        // left of the caption it goes to (4,5); placed above it goes to (34,6).
        if (caption.isEmpty())
            at = {(W - w) / 2, (H - h) / 2};
        else if (!button->PictureAbove())
            at = {4, (H - h) / 2 + 1};
        else
            at = {(W - w) / 2, 6};
        p.drawPixmap(at, picture); // its transparent background takes the face colour
    } else {
        p.fillRect(bitmap.rect(), colors::Red);
        p.fillRect(inner, face);
    }
    if (!caption.isEmpty()) {
        p.setFont(button->font());
        // The enabled colour always: a disabled button's icon is greyed by Qt itself.
        p.setPen(button->palette().color(QPalette::Active, QPalette::ButtonText));
        const int boxWidth = button->PictureAbove() ? W : W - w;
        const int flags = Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop;
        // A zero-height rectangle with word wrap measures the height the wrapped caption needs at
        // that width.
        QRect box = p.boundingRect(QRect(0, 0, boxWidth, 0), flags, caption);
        box.moveTo(0, 0);
        const int T = box.height();
        if (!button->PictureAbove())
            box.translate(H / 2 + w - 5, (H - T) / 2);
        else
            box.translate((W - box.width()) / 2, H - (T / 4) * 5 - 2);
        p.drawText(box, flags, caption);
    }
    p.end();
    button->SetGlyph(bitmap);
}

void PaintButtonFocused(PictureButton* button) {
    // Buttons with tag 0 are never repainted and keep the face Qt draws.
    if (button->Tag() != 0)
        PaintButtonGlyph(button, button->Pictures(), colors::Focused, button->Caption());
}

void PaintButtonNormal(PictureButton* button) {
    if (button->Tag() != 0)
        PaintButtonGlyph(button, button->Pictures(), colors::ButtonFace(), button->Caption());
}

void PaintFormButtons(QWidget* form) {
    // findChildren searches the whole tree, so buttons in nested panels are painted too.
    const auto buttons = form->findChildren<PictureButton*>();
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        if ((*it)->Tag() == 0) continue;
        if ((*it)->hasFocus())
            PaintButtonFocused(*it);
        else
            PaintButtonNormal(*it);
    }
}

} // namespace travo
