#pragma once
// Quits the program after the first paint of the window it watches: where a start-up
// measured from outside ends.
#include <QCoreApplication>
#include <QEvent>

class QuitOnPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }
};
