#pragma once

#include <QMetaObject>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QFormLayout;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The camera-settings panel the model settings forms embed: a title, five labelled lists (output
// size, rotate, image mode, photo/text, auto exposure), a firmware line and two buttons (auto
// white balance, factory reset).
//
// The panel knows nothing of cameras. Its owner fills the lists and their current choices with
// the set...List fillers, which never emit the panel's signals, so filling from the camera can
// never send anything back to it. Every user choice arrives as one of the signals, carrying the
// list position; the owner turns it into a camera command. A current index set directly on one
// of the combo boxes (through the accessors) does emit, so an owner that does that guards its
// handlers itself.
//
// Forms that need less than the full panel switch parts off: disableOutputSize() for a camera
// whose output size is chosen elsewhere, setReducedLayout() for one without a factory reset or
// firmware line.
class baseCameraSettingForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 450;
    static constexpr int kHeight = 380;

    explicit baseCameraSettingForm(QWidget *parent = nullptr);
    ~baseCameraSettingForm() override;

    QPushButton *awbButton() const { return m_awbButton; }
    QPushButton *factoryResetButton() const { return m_factoryResetButton; }
    QComboBox *imageModeComboBox() const { return m_imageModeCombo; }
    QComboBox *photoTextComboBox() const { return m_photoTextCombo; }
    QComboBox *outputSizeComboBox() const { return m_outputSizeCombo; }
    QComboBox *rotateComboBox() const { return m_rotateCombo; }

    // Each filler replaces the list's items, selects index (-1 or a position past the end: no
    // current item) and emits nothing. The enabled flag switches the row's label and list.
    void setOutputSizeList(const QStringList &items, int index);
    void setRotateList(const QStringList &items, int index, bool enabled);
    void setImageModeList(const QStringList &items, int index, bool enabled);
    void setPhotoTextList(const QStringList &items, int index);
    void setAutoExposureList(const QStringList &items, int index);

    void setRotateEnabled(bool enabled);
    // Shows "FW Version: " followed by version.
    void setFWVersionText(const QString &version);
    // The output-size row stays visible but cannot be changed.
    void disableOutputSize();
    // Only the auto white balance button stays; the output-size row is disabled and the
    // firmware line hidden.
    void setReducedLayout();

signals:
    void signal_ClickFactoryReset();
    void signal_ClickAWB();
    void signal_OutputSizeChanged(int index);
    void signal_RotateChanged(int index);
    void signal_PhotoTextChanged(int index);
    void signal_AutoExposureChanged(int index);
    void signal_ImageModeChanged(int index);

private:
    // One list with its row label and the connection that reports user changes.
    struct Row
    {
        QLabel *label = nullptr;
        QComboBox *combo = nullptr;
        void (baseCameraSettingForm::*changed)(int) = nullptr;
        QMetaObject::Connection connection;
    };

    void buildTree();
    QComboBox *addRow(Row &row, int position, const char *labelName, const QString &labelText,
        const char *comboName, int maximumWidth, void (baseCameraSettingForm::*changed)(int));
    void connectRow(Row &row);
    void refill(Row &row, const QStringList &items, int index);
    static void setRowEnabled(const Row &row, bool enabled);

    QFrame *m_mainFrame = nullptr;
    QFormLayout *m_settingLayout = nullptr;
    QHBoxLayout *m_resetLayout = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_fwVersionLabel = nullptr;
    QComboBox *m_outputSizeCombo = nullptr;
    QComboBox *m_rotateCombo = nullptr;
    QComboBox *m_imageModeCombo = nullptr;
    QComboBox *m_photoTextCombo = nullptr;
    QComboBox *m_autoExposureCombo = nullptr;
    QPushButton *m_awbButton = nullptr;
    QPushButton *m_factoryResetButton = nullptr;

    Row m_outputSize;
    Row m_rotate;
    Row m_imageMode;
    Row m_photoText;
    Row m_autoExposure;
};
