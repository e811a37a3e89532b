#pragma once
// The CLI's PDF of the printed form, made with Qt offscreen: no display is needed.
#include <memory>

#include "Cli.h"

class QGuiApplication;

namespace travo::cli {

class QtFormPdf : public FormPdf {
public:
    QtFormPdf();
    ~QtFormPdf() override;
    Result Make(const T_Command_DEVICE& configuration, const std::string& paper, bool showCodes,
                std::string& pdf, FormNeeds& needs) override;
    std::vector<std::string> Papers(const T_Command_DEVICE& configuration) override;

private:
    void StartQt();
    // Qt's fonts and PDF writer need an application object, made at the first print
    // and gone with this object, before the program's statics.
    std::unique_ptr<QGuiApplication> app_;
};

} // namespace travo::cli
