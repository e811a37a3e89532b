#include "files/FileChooser.h"

#include <QDir>
#include <QFileDialog>

namespace travo {
namespace {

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
