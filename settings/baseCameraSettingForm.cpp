/*
 * Builds the camera settings panel in code and connects its lists to its signals. The constructor
 * runs buildTree, which makes the rows through addRow, and only then connects them, so nothing is
 * emitted while the panel is being built. A Row ties together a label, a combo box, the signal to
 * emit and the live connection; connectRow, refill and setRowEnabled work on that alone, and the
 * public fillers just pass their row along. refill cuts the row's connection, rebuilds the list
 * and connects again, so the Row must hold the current connection at all times.
 */
#include "settings/baseCameraSettingForm.h"

#include "store/RegIniInfo.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The value of g_RegIniInfo.Language for which buildTree right-aligns the labels.
constexpr int kArabicLanguage = 15;
constexpr int kRowHeight = 27;
constexpr int kNarrowFieldWidth = 150;
constexpr int kUnboundedWidth = 16777215; // QWIDGETSIZE_MAX
constexpr int kButtonWidth = 140;
constexpr int kButtonHeight = 25;

// Looks source up under the context "BaseCameraSettingForm". The class name starts with a small
// letter, so tr() would search another context and miss these entries. QT_TRANSLATE_NOOP at the
// callers only marks the literal for extraction; the lookup happens here, at run time.
QString text(const char *source)
{
    return QCoreApplication::translate("BaseCameraSettingForm", source);
}

const char *const kComboStyle = "QComboBox{background-color: rgb(19, 50, 51); color: white;"
                                " font: 12px \"Arial\"; border: none; border-radius: 3px;"
                                " outline: none;}"
                                "QComboBox:disabled{color: rgb(80, 80, 80);"
                                " background-color: rgb(19, 50, 51);}"
                                "QComboBox QAbstractItemView{background-color: rgb(19, 50, 51);"
                                " color: white; font: 12px \"Arial\"; outline: none;}";

const char *const kButtonStyle
    = "QPushButton{font: bold 12px \"Arial\"; color: white; border: none; border-radius: 5px;"
      " background-color: qlineargradient(spread:pad, x1:0, y1:1, x2:0, y2:0,"
      " stop:0 rgba(0, 100, 100, 255), stop:0.505932 rgba(39, 199, 187, 255));}"
      "QPushButton:pressed{background-color: qlineargradient(spread:pad, x1:0, y1:1, x2:0, y2:0,"
      " stop:0 rgba(39, 199, 187, 255), stop:0.754765 rgba(0, 50, 50, 255));}";

// A disabled row keeps its label white, so only the combo box shows the grey. The firmware line
// uses the style below, which does dim when disabled.
const char *const kLabelStyle
    = "QLabel{color: white; font: 12px \"Arial\";} QLabel:disabled{color: white;}";
const char *const kFirmwareLabelStyle
    = "QLabel{color: white; font: 12px \"Arial\";} QLabel:disabled{color: rgb(191, 191, 191);}";

} // namespace

baseCameraSettingForm::baseCameraSettingForm(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BaseCameraSettingForm"));
    buildTree();

    connect(m_awbButton, &QPushButton::clicked, this, &baseCameraSettingForm::signal_ClickAWB);
    connect(m_factoryResetButton, &QPushButton::released, this,
        &baseCameraSettingForm::signal_ClickFactoryReset);
    // The handles end up in the rows, where refill finds them again. From here on a change of the
    // current item in one of these lists is reported.
    for (Row *row : { &m_outputSize, &m_rotate, &m_photoText, &m_autoExposure, &m_imageMode })
        connectRow(*row);
}

baseCameraSettingForm::~baseCameraSettingForm() = default;

void baseCameraSettingForm::buildTree()
{
    setWindowTitle(text(QT_TRANSLATE_NOOP("BaseCameraSettingForm", "Form")));
    resize(kWidth, kHeight);
    setMinimumSize(kWidth, kHeight);

    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("baseCSF_verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    m_mainFrame = new QFrame(this);
    m_mainFrame->setObjectName(QStringLiteral("mainframe"));
    m_mainFrame->setFrameShape(QFrame::StyledPanel);
    m_mainFrame->setFrameShadow(QFrame::Raised);
    outer->addWidget(m_mainFrame);

    auto *frameLayout = new QVBoxLayout(m_mainFrame);
    frameLayout->setObjectName(QStringLiteral("mainframe_verticalLayout"));
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(2, 0, 2, 0);

    m_titleLabel = new QLabel(
        text(QT_TRANSLATE_NOOP("BaseCameraSettingForm", "Camera Settings")), m_mainFrame);
    m_titleLabel->setObjectName(QStringLiteral("camera_setting_label"));
    m_titleLabel->setFixedHeight(40);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setStyleSheet(QStringLiteral("QLabel{color: white; font: bold 17px \"Arial\";}"
                                               "QLabel:disabled{color: rgb(80, 80, 80);}"));
    frameLayout->addWidget(m_titleLabel);

    auto *line = new QFrame(m_mainFrame);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setStyleSheet(QStringLiteral("background-color: #ffffff;"));
    frameLayout->addWidget(line);

    // Made without a parent: addLayout below gives it to frameLayout. It has to exist before the
    // first addRow.
    m_settingLayout = new QFormLayout();
    m_settingLayout->setObjectName(QStringLiteral("setting_formLayout"));
    m_settingLayout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_settingLayout->setHorizontalSpacing(2);
    m_settingLayout->setVerticalSpacing(15);
    m_settingLayout->setContentsMargins(52, 20, 52, 10);
    frameLayout->addLayout(m_settingLayout);

    // The second argument is the row in the form layout, 0 to 4, with the firmware line at 5. A
    // further list needs a free position and a place in the constructor's connect loop, or its
    // changes go unreported until its first refill.
    m_outputSizeCombo = addRow(m_outputSize, 0, "outputsize_label",
        text(QT_TRANSLATE_NOOP("BaseCameraSettingForm", "Select Output Size")),
        "outputsize_comboBox", kUnboundedWidth, &baseCameraSettingForm::signal_OutputSizeChanged);
    m_rotateCombo = addRow(m_rotate, 1, "rotate_label",
        text(QT_TRANSLATE_NOOP("BaseCameraSettingForm", "Rotate")), "rotate_comboBox",
        kNarrowFieldWidth, &baseCameraSettingForm::signal_RotateChanged);
    m_imageModeCombo = addRow(m_imageMode, 2, "imagemodel_label",
        text(QT_TRANSLATE_NOOP("BaseCameraSettingForm", "Image Mode")), "imagemodel_comboBox",
        kNarrowFieldWidth, &baseCameraSettingForm::signal_ImageModeChanged);
    m_photoTextCombo = addRow(m_photoText, 3, "phototext_label",
        text(QT_TRANSLATE_NOOP("BaseCameraSettingForm", "Photo/Text")), "phototext_comboBox",
        kNarrowFieldWidth, &baseCameraSettingForm::signal_PhotoTextChanged);
    m_autoExposureCombo = addRow(m_autoExposure, 4, "autoexposure_label",
        text(QT_TRANSLATE_NOOP("BaseCameraSettingForm", "Auto Exposure")), "autoexposure_comboBox",
        kNarrowFieldWidth, &baseCameraSettingForm::signal_AutoExposureChanged);
    // The first item added to an empty combo box becomes current, so this list starts at "On". The
    // row is not connected yet, so that change is not reported.
    m_autoExposureCombo->addItem(text(QT_TRANSLATE_NOOP("BaseCameraSettingForm", "On")));
    m_autoExposureCombo->addItem(text(QT_TRANSLATE_NOOP("BaseCameraSettingForm", "Off")));

    m_fwVersionLabel
        = new QLabel(text(QT_TRANSLATE_NOOP("BaseCameraSettingForm", "FW Version: ")), m_mainFrame);
    m_fwVersionLabel->setObjectName(QStringLiteral("fwverson_label"));
    m_fwVersionLabel->setMinimumSize(142, 30);
    m_fwVersionLabel->setStyleSheet(QString::fromLatin1(kFirmwareLabelStyle));
    m_settingLayout->setWidget(5, QFormLayout::SpanningRole, m_fwVersionLabel);

    m_resetLayout = new QHBoxLayout();
    m_resetLayout->setObjectName(QStringLiteral("reset_horizontalLayout"));
    m_resetLayout->setSpacing(43);
    // The two buttons must fit between these margins: 450 less 2 + 2 and 52 + 52 leaves 342, less
    // the frame's own border, and the buttons need 140 + 43 + 140 = 323.
    m_resetLayout->setContentsMargins(52, 15, 52, 46);
    m_awbButton = new QPushButton(
        text(QT_TRANSLATE_NOOP("BaseCameraSettingForm", "Auto White Balance")), m_mainFrame);
    m_awbButton->setObjectName(QStringLiteral("awb_pushButton"));
    m_factoryResetButton = new QPushButton(
        text(QT_TRANSLATE_NOOP("BaseCameraSettingForm", "Factory Reset")), m_mainFrame);
    m_factoryResetButton->setObjectName(QStringLiteral("factory_reset_pushButton"));
    for (QPushButton *button : { m_awbButton, m_factoryResetButton }) {
        button->setFixedSize(kButtonWidth, kButtonHeight);
        button->setStyleSheet(QString::fromLatin1(kButtonStyle));
        m_resetLayout->addWidget(button);
    }
    frameLayout->addLayout(m_resetLayout);

    // Evaluated once, after the rows and the firmware line exist, since findChildren only sees
    // labels already created. AlignAbsolute keeps right meaning right when the layout direction is
    // right-to-left.
    if (g_RegIniInfo.Language == kArabicLanguage) {
        for (QLabel *label : m_mainFrame->findChildren<QLabel *>()) {
            if (label != m_titleLabel)
                label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        }
    }
}

// Makes the label and list as children of m_mainFrame, which owns them, and fills row. It stores
// changed without connecting it; connectRow does that later. m_mainFrame and m_settingLayout must
// already exist. The returned pointer is the same as row.combo.
QComboBox *baseCameraSettingForm::addRow(Row &row, int position, const char *labelName,
    const QString &labelText, const char *comboName, int maximumWidth,
    void (baseCameraSettingForm::*changed)(int))
{
    row.label = new QLabel(labelText, m_mainFrame);
    row.label->setObjectName(QString::fromLatin1(labelName));
    row.label->setMinimumSize(142, 30);
    row.label->setStyleSheet(QString::fromLatin1(kLabelStyle));
    row.combo = new QComboBox(m_mainFrame);
    row.combo->setObjectName(QString::fromLatin1(comboName));
    row.combo->setMinimumHeight(kRowHeight);
    // Minimum and maximum height are both 27, so the height is fixed and only the width can grow,
    // up to maximumWidth.
    row.combo->setMaximumSize(maximumWidth, kRowHeight);
    row.combo->setStyleSheet(QString::fromLatin1(kComboStyle));
    row.changed = changed;
    m_settingLayout->setWidget(position, QFormLayout::LabelRole, row.label);
    m_settingLayout->setWidget(position, QFormLayout::FieldRole, row.combo);
    return row.combo;
}

// Joins the combo box's signal directly to the panel's signal, which passes the new position on
// unchanged. The row must be unconnected: a second connection would report each change twice, and
// the handle of the first would be overwritten.
void baseCameraSettingForm::connectRow(Row &row)
{
    row.connection
        = connect(row.combo, qOverload<int>(&QComboBox::currentIndexChanged), this, row.changed);
}

void baseCameraSettingForm::refill(Row &row, const QStringList &items, int index)
{
    // Only the report of user changes goes away while the list is rebuilt: anything else
    // listening to the combo box still hears it.
    disconnect(row.connection);
    // With the connection still in place, refilling a list that had a choice would report -1 here,
    // 0 when the first new item becomes current, and then the wanted position.
    row.combo->clear();
    row.combo->addItems(items);
    // With 3 items, index 2 selects the last one, while 3 is past the end and becomes -1, no
    // current item. A negative index passes the test and also clears the selection.
    row.combo->setCurrentIndex(index < row.combo->count() ? index : -1);
    // Connecting only after the index is set keeps that last change silent too.
    connectRow(row);
}

// Touches neither the items nor the current position, so a row that is enabled again still shows
// its earlier choice.
void baseCameraSettingForm::setRowEnabled(const Row &row, bool enabled)
{
    row.label->setEnabled(enabled);
    row.combo->setEnabled(enabled);
}

void baseCameraSettingForm::setOutputSizeList(const QStringList &items, int index)
{
    refill(m_outputSize, items, index);
}

void baseCameraSettingForm::setRotateList(const QStringList &items, int index, bool enabled)
{
    refill(m_rotate, items, index);
    setRowEnabled(m_rotate, enabled);
}

void baseCameraSettingForm::setImageModeList(const QStringList &items, int index, bool enabled)
{
    refill(m_imageMode, items, index);
    setRowEnabled(m_imageMode, enabled);
}

void baseCameraSettingForm::setPhotoTextList(const QStringList &items, int index)
{
    refill(m_photoText, items, index);
}

void baseCameraSettingForm::setAutoExposureList(const QStringList &items, int index)
{
    refill(m_autoExposure, items, index);
}

void baseCameraSettingForm::setRotateEnabled(bool enabled)
{
    setRowEnabled(m_rotate, enabled);
}

void baseCameraSettingForm::setFWVersionText(const QString &version)
{
    m_fwVersionLabel->clear();
    // The prefix is added anew on each call, so version must come without it; an empty version
    // leaves the bare prefix.
    m_fwVersionLabel->setText(
        text(QT_TRANSLATE_NOOP("BaseCameraSettingForm", "FW Version: ")) + version);
}

void baseCameraSettingForm::disableOutputSize()
{
    setRowEnabled(m_outputSize, false);
}

void baseCameraSettingForm::setReducedLayout()
{
    m_factoryResetButton->hide();
    // The hidden button no longer takes part in the layout. The expanding spacer fills the freed
    // width and keeps the remaining button at the left; the layout owns the spacer. Each call adds
    // another one, so call this once per panel.
    m_resetLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    disableOutputSize();
    m_fwVersionLabel->hide();
}
