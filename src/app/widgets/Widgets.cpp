/*
 * Builds small page controls: a check-box factory, a label that passes a mouse press on as focus
 * to its control, and a pair of arrow buttons that step an integer shown in a line edit. In
 * UpDown, each arrow's pressed signal focuses the edit box and its clicked signal calls Step.
 */
#include "widgets/Widgets.h"

#include "widgets/Look.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace travo {

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption, QRect place,
                        int hint) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(place);
    SetHelpHint(box, hint);
    return box;
}

FocusLabel::FocusLabel(const QString& text, QWidget* parent, QWidget* focusControl)
    : QLabel(text, parent), focusControl_(focusControl) {}

void FocusLabel::mousePressEvent(QMouseEvent* e) {
    QLabel::mousePressEvent(e);
    // focusControl_ is a QPointer, so a control that has been deleted reads as null and is
    // skipped.
    if (focusControl_ && focusControl_->isEnabled() && focusControl_->isVisible())
        focusControl_->setFocus(Qt::MouseFocusReason);
}

UpDown::UpDown(QWidget* parent, QLineEdit* associate, int min, int max)
    : QWidget(parent), associate_(associate), min_(min), max_(max) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_ = new QToolButton(this);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setFocusPolicy(Qt::NoFocus);
        // Holding an arrow repeats clicked, and each repeat steps once.
        b->setAutoRepeat(true);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(b);
        // A press on either arrow puts the focus into the box first.
        connect(b, &QToolButton::pressed, associate_, [this] { associate_->setFocus(); });
    }
    connect(up_, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

// The typed text wins over position_; with min 0 and max 10, "10" plus one clamps to 10, and "abc"
// with position_ 3 stepped down gives 2.
void UpDown::Step(int delta) {
    bool ok = false;
    const int typed = associate_->text().toInt(&ok);
    const int from = ok ? typed : position_;
    position_ = std::clamp(from + delta, min_, max_);
    associate_->setText(QString::number(position_));
}

} // namespace travo
