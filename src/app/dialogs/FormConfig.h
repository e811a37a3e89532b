#pragma once
// The settings dialog "Параметры работы": hints, the open mode and the save folder,
// and the file-name mask with its example.
#include <array>
#include <functional>
#include <optional>

#include "dialogs/ModalDialog.h"
#include "files/Settings.h"
#include "widgets/Look.h"

class QCheckBox;
class QPushButton;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace travo {

class FocusLabel;
class MaskEdit;
class PictureButton;

class TDialogConfig : public ModalDialog {
    Q_OBJECT
public:
    // showHints switches the application's hints at once (the hide-hints box does,
    // "Отказаться" does not undo it); chooseFolder runs the folder chooser from a
    // folder and gives the one chosen, or nothing.
    using HintSwitch = std::function<void(bool shown)>;
    using FolderChooser = std::function<std::optional<QString>(const QString& current)>;
    TDialogConfig(QWidget* parent, HintSwitch showHints);
    void SetFolderChooser(FolderChooser choose) { chooseFolder_ = std::move(choose); }

    enum Tag : int { kTagApply = 1, kTagCancel = 2, kTagFolder = 3 };
    // The result of "Резервные копии...": the settings stay as they were, and the
    // window shows the panels' history.
    static constexpr int kShowBackups = 100;

    // Before showing: the record the dialog shows (FormShow reads it).
    void SetSettings(const TParamWork& settings) { shown_ = settings; }
    // After the OK result: the record as the dialog leaves it (B_OKClick).
    TParamWork Settings() const;

    // The example name of the mask, with "ПСЕВДОНИМN" and "AAAABBBBCCCC".
    void FormExampleText();
    void EnableMaskItems(bool on);

    QCheckBox* CB_HideHint;
    QPushButton* B_Backups;
    QLabel* L_PortTM;
    MaskEdit* ME_PortTM;
    FocusLabel* L_OpenMode;
    QRadioButton* RB_OpenNormal;
    QRadioButton* RB_OpenList;
    FocusLabel* L_SavePath;
    MaskEdit* E_SavePath;
    PictureButton* B_SavePath;
    QCheckBox* CB_SaveMask;
    QGroupBox* GB_SaveMask;
    MaskEdit* E_MaskPref;
    MaskEdit* E_MaskSuff;
    std::array<MaskEdit*, 3> E_MaskDelimiter{};
    std::array<QGroupBox*, 4> GB_Mask{};
    // By element and kind: RB_MaskEmpty, RB_MaskPref, RB_MaskName, RB_MaskIdent, RB_MaskSuff.
    std::array<std::array<QRadioButton*, 5>, 4> RB_Mask{};
    QLabel* L_Example;
    QLabel* ST_Example;
    PictureButton* B_OK;
    PictureButton* B_Cancel;

protected:
    void showEvent(QShowEvent* e) override; // FormShow

private:
    void CreateOpenMode();
    void CreateMask();
    MaskEdit* MaskField(QWidget* parent, const char* name, const char* labelName,
                        const char* caption, QRect place, int maxLength, int hint);
    int CheckedKind(int element) const;
    void B_SavePathClick();
    void RB_OpenModeClick();

    HintSwitch showHints_;
    FolderChooser chooseFolder_;
    TParamWork shown_;
    FaceSource faces_;
};

} // namespace travo
