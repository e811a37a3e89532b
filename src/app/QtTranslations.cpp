/*
 * Loads Qt's Russian base translation from Qt's own translations folder and installs it; the
 * application object must already exist.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace travo {

bool InstallQtTranslations() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ru"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Deleted only here, when loading fails; otherwise the application, as its parent, owns
        // it.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace travo
