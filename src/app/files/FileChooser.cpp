#include "files/FileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <algorithm>

namespace travo {
namespace {

// Choosing a file type while saving changes the typed name's suffix (Qt's dialog
// does that itself); a name typed without one gets that type's too, not the
// request's: the type decides how the file is written.
void FollowTheFileType(QFileDialog& dialog, const FileRequest& request) {
    // The filter comes back as the dialog shows it: the description alone.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& shown) {
        const auto chosen =
            std::find_if(request.filters.begin(), request.filters.end(),
                         [&](const FileFilter& f) { return f.description == shown; });
        if (chosen == request.filters.end()) return;
        const QStringList& patterns = chosen->patterns;
        const bool one = patterns.size() == 1 && patterns.front().startsWith(u"*.");
        dialog.setDefaultSuffix(one ? patterns.front().mid(2) : request.defaultSuffix);
    });
}

// The dialog shows each filter's description as the program words it; the patterns
// follow hidden, in Qt's own syntax.
std::optional<QString> Run(QWidget* parent, const FileRequest& request, bool save) {
    QFileDialog dialog(parent);
    dialog.setObjectName(save ? "SaveDialog1" : "OpenDialog1");
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    QStringList filters;
    for (const FileFilter& f : request.filters)
        filters << f.description + u" (" + f.patterns.join(u' ') + u')';
    dialog.setNameFilters(filters);
    if (request.selectedFilter >= 0 && request.selectedFilter < filters.size())
        dialog.selectNameFilter(filters[request.selectedFilter]);
    if (!request.folder.isEmpty()) dialog.setDirectory(request.folder);
    if (!request.name.isEmpty()) dialog.selectFile(request.name);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (save) FollowTheFileType(dialog, request);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // Qt's dialog answers with "/" everywhere; the program names files as the system does.
    return QDir::toNativeSeparators(dialog.selectedFiles().front());
}

} // namespace

std::optional<QString> QtFileChooser::Open(const FileRequest& request) {
    return Run(parent_, request, false);
}

std::optional<QString> QtFileChooser::Save(const FileRequest& request) {
    return Run(parent_, request, true);
}

} // namespace travo
