/*
 * Draws the program's button pictures in code. DrawPicture makes a transparent pixmap, centres a
 * square slightly smaller than it, and has DrawIcon draw one glyph there. Each glyph is built from
 * fractions of that square, so it scales with the size asked for. The list functions return
 * pictures in fixed orders, and their position in each vector is their only identity.
 * FileListPictures uses its own 16-pixel key, blank and triangle pictures instead.
 */
#include "widgets/ButtonPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace travo {
namespace {

// The outline colour of DrawIcon's default pen; helpers that set their own pen replace it.
const QColor kInk(40, 48, 64);

// The back of the folder, filled with fill.darker(115), has a tab over the left 38% of the width.
// The front flap starts at 45% of the height, and its top edge reaches 8% of the width past the
// right edge.
void Folder(QPainter& p, const QRectF& r, QColor fill) {
    QPainterPath back;
    back.moveTo(r.left(), r.top() + r.height() * 0.15);
    back.lineTo(r.left() + r.width() * 0.38, r.top() + r.height() * 0.15);
    back.lineTo(r.left() + r.width() * 0.48, r.top() + r.height() * 0.3);
    back.lineTo(r.right(), r.top() + r.height() * 0.3);
    back.lineTo(r.right(), r.bottom());
    back.lineTo(r.left(), r.bottom());
    back.closeSubpath();
    p.setBrush(fill.darker(115));
    p.drawPath(back);
    QPainterPath flap;
    flap.moveTo(r.left() + r.width() * 0.12, r.top() + r.height() * 0.45);
    flap.lineTo(r.right() + r.width() * 0.08, r.top() + r.height() * 0.45);
    flap.lineTo(r.right(), r.bottom());
    flap.lineTo(r.left(), r.bottom());
    flap.closeSubpath();
    p.setBrush(fill);
    p.drawPath(flap);
}

// Draws a line, then a filled triangle tip. u is the unit direction, n its normal, and the head
// size is 2.2 times the width. The tip reaches 0.6 head past the end so that it covers the round
// cap. from and to must differ, otherwise len is 0.
void Arrow(QPainter& p, QPointF from, QPointF to, QColor color, double width) {
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len, n(-u.y(), u.x());
    const double head = width * 2.2;
    QPolygonF tip({to + u * head * 0.6, to - u * head + n * head, to - u * head - n * head});
    // The pen is cleared and the brush set here, and neither is restored, so later drawing with
    // this painter keeps them.
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(tip);
}

// A green tick with a stroke 16% of the width, from the left middle down to 82% of the height,
// then up towards the top right.
void CheckMark(QPainter& p, const QRectF& r) {
    p.setPen(
        QPen(QColor(20, 140, 40), r.width() * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(r.left() + r.width() * 0.12, r.top() + r.height() * 0.55);
    path.lineTo(r.left() + r.width() * 0.4, r.top() + r.height() * 0.82);
    path.lineTo(r.right() - r.width() * 0.08, r.top() + r.height() * 0.18);
    p.drawPath(path);
}

// A red X across the square after an 18% inset on every side.
void Cross(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(200, 30, 30), r.width() * 0.16, Qt::SolidLine, Qt::RoundCap));
    const QRectF c =
        r.adjusted(r.width() * 0.18, r.height() * 0.18, -r.width() * 0.18, -r.height() * 0.18);
    p.drawLine(c.topLeft(), c.bottomRight());
    p.drawLine(c.topRight(), c.bottomLeft());
}

// An orange ring inset by the stroke width, drawn as an arc from 100° through 290°
// counterclockwise (Qt takes sixteenths of a degree), with a triangle at its 100° start.
void ResetArrow(QPainter& p, const QRectF& r) {
    const QColor orange(225, 120, 20);
    const double w = r.width() * 0.13;
    p.setPen(QPen(orange, w, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF ring = r.adjusted(w, w, -w, -w);
    p.drawArc(ring, 100 * 16, 290 * 16);
    // The sine is subtracted because screen y grows downward while Qt's arc angles grow
    // counterclockwise.
    const QPointF end(ring.center().x() + ring.width() / 2 * std::cos(100 * M_PI / 180),
                      ring.center().y() - ring.height() / 2 * std::sin(100 * M_PI / 180));
    p.setPen(Qt::NoPen);
    p.setBrush(orange);
    p.drawPolygon(QPolygonF({end + QPointF(w * 2.2, -w * 0.2), end + QPointF(-w * 0.6, -w * 2.2),
                             end + QPointF(-w * 0.6, w * 1.8)}));
}

// Eight teeth are made from 16 steps that alternate between the outer radius and an inner radius
// of 72% of it. Each step jumps radially and then draws a chord. The centre circle of 30% radius
// goes into the same path, so the default odd-even fill leaves it as a hole.
void Gear(QPainter& p, const QRectF& r) {
    const QPointF c = r.center();
    const double outer = r.width() / 2, inner = outer * 0.72;
    QPainterPath path;
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        // Each step spans π/8, or 22.5°; for example, i = 1 runs from 22.5° to 45° at the inner
        // radius.
        const double a0 = i * M_PI / teeth, a1 = (i + 1) * M_PI / teeth;
        const double rad = (i % 2 == 0) ? outer : inner;
        const QPointF p0 = c + QPointF(std::cos(a0), std::sin(a0)) * rad;
        const QPointF p1 = c + QPointF(std::cos(a1), std::sin(a1)) * rad;
        if (i == 0)
            path.moveTo(p0);
        else
            path.lineTo(p0);
        path.lineTo(p1);
    }
    path.closeSubpath();
    path.addEllipse(c, outer * 0.3, outer * 0.3);
    p.setBrush(QColor(120, 140, 170));
    p.drawPath(path);
}

// A white page with its top-right corner cut off at 30% of the width, and three grey lines at 43%,
// 61% and 79% of the height. The grey pen stays set afterwards.
void Document(QPainter& p, const QRectF& r) {
    QPainterPath page;
    const double fold = r.width() * 0.3;
    page.moveTo(r.topLeft());
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.bottomRight());
    page.lineTo(r.bottomLeft());
    page.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.setPen(QPen(QColor(150, 160, 180), 1.2));
    for (int i = 1; i <= 3; ++i) {
        const double y = r.top() + r.height() * (0.25 + 0.18 * i);
        p.drawLine(QPointF(r.left() + r.width() * 0.18, y),
                   QPointF(r.right() - r.width() * 0.18, y));
    }
}

// The default pen is one sixteenth of the width and at least 1 pixel. Cases that change the pen or
// brush leave them changed for the rest of this call only, since each picture gets a new painter.
void DrawIcon(QPainter& p, Glyph glyph, const QRectF& r) {
    p.setPen(QPen(kInk, std::max(1.0, r.width() / 16), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (glyph) {
    case Glyph::Open:
        // Open trims 8% off the right, so the flap's overhang stays inside the square.
        Folder(p, r.adjusted(0, r.height() * 0.1, -r.width() * 0.08, 0), {240, 190, 70});
        break;
    case Glyph::Browse: {
        // Browse uses a narrower folder, a light lens on its right, and a handle out to the
        // square's bottom-right corner.
        Folder(p, r.adjusted(0, r.height() * 0.1, -r.width() * 0.3, 0), {240, 190, 70});
        const QRectF lens(r.left() + r.width() * 0.5, r.top() + r.height() * 0.3, r.width() * 0.34,
                          r.width() * 0.34);
        p.setBrush(QColor(210, 235, 255));
        p.drawEllipse(lens);
        p.setPen(QPen(kInk, r.width() / 9, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(lens.bottomRight() - QPointF(lens.width() * 0.12, lens.height() * 0.12),
                   QPointF(r.right(), r.bottom()));
        break;
    }
    // A white paper top, a grey body, white paper out of the bottom, and a green light near the
    // body's right end.
    case Glyph::Print: {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(r.left() + r.width() * 0.25, r.top(), r.width() * 0.5, r.height() * 0.4));
        p.setBrush(QColor(150, 160, 175));
        p.drawRoundedRect(
            QRectF(r.left(), r.top() + r.height() * 0.35, r.width(), r.height() * 0.4), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(r.left() + r.width() * 0.22, r.top() + r.height() * 0.62,
                          r.width() * 0.56, r.height() * 0.38));
        p.setBrush(QColor(40, 200, 60));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(r.right() - r.width() * 0.13, r.top() + r.height() * 0.47),
                      r.width() * 0.05, r.width() * 0.05);
        break;
    }
    // A box with three green lights and a green arrow pointing down to it from the top edge.
    case Glyph::ToDevice: {
        const QRectF box(r.left() + r.width() * 0.1, r.top() + r.height() * 0.45, r.width() * 0.8,
                         r.height() * 0.55);
        p.setBrush(QColor(90, 110, 140));
        p.drawRoundedRect(box, 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 230, 120));
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(box.left() + box.width() * (0.25 + 0.25 * i), box.center().y()),
                          box.height() * 0.1, box.height() * 0.1);
        Arrow(p, QPointF(r.center().x(), r.top()),
              QPointF(r.center().x(), r.top() + r.height() * 0.36), QColor(20, 140, 40),
              r.width() / 8);
        break;
    }
    // A blue body with a white label area at the top and a light grey block at the bottom.
    case Glyph::Save: {
        p.setBrush(QColor(60, 110, 200));
        p.drawRoundedRect(r, 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.08, r.width() * 0.6,
                          r.height() * 0.38));
        p.setBrush(QColor(200, 210, 225));
        p.drawRect(QRectF(r.left() + r.width() * 0.28, r.top() + r.height() * 0.6, r.width() * 0.44,
                          r.height() * 0.4));
        break;
    }
    // An envelope over the middle 64% of the height, with a flap line down to 2 pixels below its
    // centre.
    case Glyph::Message: {
        p.setBrush(Qt::white);
        const QRectF env = r.adjusted(0, r.height() * 0.18, 0, -r.height() * 0.18);
        p.drawRect(env);
        p.drawPolyline(QPolygonF(
            {env.topLeft(), QPointF(env.center().x(), env.center().y() + 2), env.topRight()}));
        break;
    }
    case Glyph::Reset: ResetArrow(p, r); break;
    case Glyph::Settings: Gear(p, r); break;
    case Glyph::Cancel: Cross(p, r); break;
    case Glyph::Check: CheckMark(p, r); break;
    case Glyph::OpenFile: {
        Document(p, r.adjusted(0, 0, -r.width() * 0.25, 0));
        Arrow(p, QPointF(r.left() + r.width() * 0.45, r.center().y() + r.height() * 0.15),
              QPointF(r.right(), r.center().y() + r.height() * 0.15), QColor(20, 140, 40),
              r.width() / 9);
        break;
    }
    case Glyph::Discard: {
        // A sheet of edits, struck through: what "Не сохранять" lets go.
        Document(p, r.adjusted(r.width() * 0.1, 0, -r.width() * 0.2, 0));
        p.setPen(QPen(QColor(200, 30, 30), r.width() * 0.13, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(r.left() + r.width() * 0.08, r.bottom() - r.height() * 0.08),
                   QPointF(r.right() - r.width() * 0.05, r.top() + r.height() * 0.1));
        break;
    }
    // The painter is moved to the centre and turned 45°, so the blue shaft and the light tip are
    // drawn along its vertical. It is restored afterwards, so the turn does not spread.
    case Glyph::Fix: {
        p.save();
        p.translate(r.center());
        p.rotate(45);
        const double len = r.height() * 1.1, w = r.width() * 0.28;
        p.setBrush(QColor(60, 110, 200));
        p.drawRect(QRectF(-w / 2, -len / 2, w, len * 0.75));
        p.setBrush(QColor(240, 200, 150));
        p.drawPolygon(QPolygonF(
            {QPointF(-w / 2, len * 0.25), QPointF(w / 2, len * 0.25), QPointF(0, len / 2)}));
        p.restore();
        break;
    }
    }
}

} // namespace

// The square's side is the smaller dimension less 4 pixels, centred. For example, 90×32 gives a
// 28-pixel square at (31, 2).
QPixmap DrawPicture(Glyph glyph, int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width, height) - 4.0;
    const QRectF r((width - side) / 2, (height - side) / 2, side, side);
    DrawIcon(p, glyph, r);
    return pixmap;
}

// Ten 90×32 pictures in the order listed.
std::vector<QPixmap> MainButtonPictures() {
    std::vector<QPixmap> list;
    for (Glyph g : {Glyph::Open, Glyph::Print, Glyph::ToDevice, Glyph::Save, Glyph::Message,
                    Glyph::Reset, Glyph::Settings, Glyph::Cancel, Glyph::OpenFile, Glyph::Browse}) {
        list.push_back(DrawPicture(g, 90, 32));
    }
    return list;
}

// For 24×22 the square is 18 pixels at (3, 2).
std::vector<QPixmap> ErrorDialogPictures() {
    return {DrawPicture(Glyph::Reset, 24, 22), DrawPicture(Glyph::Check, 24, 22),
            DrawPicture(Glyph::Fix, 24, 22)};
}

// Cancel comes first here, while KeyPromptPictures puts Check first.
std::vector<QPixmap> OkDialogPictures() {
    return {DrawPicture(Glyph::Cancel, 24, 22), DrawPicture(Glyph::Check, 24, 22)};
}

std::vector<QPixmap> KeyPromptPictures() {
    return {DrawPicture(Glyph::Check, 24, 22), DrawPicture(Glyph::Cancel, 24, 22)};
}

namespace {

// A fully transparent 16×16 base for the small pictures, also used alone as a blank entry.
QPixmap Blank16() {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    return p;
}

// A gold key pointing right: a bow with a white hole, a shank, and two teeth of different lengths
// under the shank's end.
QPixmap Key16() {
    QPixmap pixmap = Blank16();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 90, 10), 1.2));
    p.setBrush(QColor(235, 190, 40));
    p.drawEllipse(QRectF(1.5, 4.5, 7, 7)); // the bow
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QRectF(3.7, 6.7, 2.6, 2.6));
    p.setBrush(QColor(235, 190, 40));
    p.drawRect(QRectF(8.5, 7, 6.5, 2)); // the shank
    p.drawRect(QRectF(11.5, 9, 1.5, 2.5));
    p.drawRect(QRectF(13.5, 9, 1.5, 3));
    return pixmap;
}

// A black triangle pointing up or down inside the 16×16 square.
QPixmap Triangle16(bool up) {
    QPixmap pixmap = Blank16();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const QPolygonF tip = up ? QPolygonF({QPointF(8, 4), QPointF(13, 11), QPointF(3, 11)})
                             : QPolygonF({QPointF(3, 5), QPointF(13, 5), QPointF(8, 12)});
    p.drawPolygon(tip);
    return pixmap;
}

} // namespace

// Five entries in this order: blank, key, blank, up triangle, down triangle.
std::vector<QPixmap> FileListPictures() {
    return {Blank16(), Key16(), Blank16(), Triangle16(true), Triangle16(false)};
}

// Check, then Cancel, then Browse.
std::vector<QPixmap> SettingsDialogPictures() {
    return {DrawPicture(Glyph::Check, 24, 22), DrawPicture(Glyph::Cancel, 24, 22),
            DrawPicture(Glyph::Browse, 24, 22)};
}

} // namespace travo
