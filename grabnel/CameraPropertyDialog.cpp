/*
 * Builds a dialog with one slider row for each listed property whose range and current value the
 * camera can report. The constructor does all the building; from then on the slider and check box
 * signals write straight to the borrowed controls, so closing the dialog keeps the changes. The
 * map of sliders serves both the lookup by property and the test for an empty page.
 */
#include "CameraPropertyDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace grabnel {

namespace {

using kx::platform::CameraProperty;

struct Row
{
    CameraProperty property;
    const char *label;
};

const Row kRows[] = {
    { CameraProperty::Brightness, "Brightness" },
    { CameraProperty::Contrast, "Contrast" },
    { CameraProperty::Hue, "Hue" },
    { CameraProperty::Saturation, "Saturation" },
    { CameraProperty::Sharpness, "Sharpness" },
    { CameraProperty::Gamma, "Gamma" },
    { CameraProperty::WhiteBalance, "White balance" },
    { CameraProperty::BacklightCompensation, "Backlight compensation" },
    { CameraProperty::Gain, "Gain" },
    { CameraProperty::Exposure, "Exposure" },
    { CameraProperty::Focus, "Focus" },
};

} // namespace

CameraPropertyDialog::CameraPropertyDialog(
    QWidget *owner, const QString &cameraName, kx::platform::IV4l2Controls *controls)
    : QDialog(owner)
{
    setWindowTitle(tr("%1 Properties").arg(cameraName));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    for (const Row &row : kRows) {
        kx::platform::CameraPropertyRange range;
        int32_t value = 0;
        // With null controls the test stops before any call, so every row is skipped and the label
        // below is shown instead.
        if (!controls || !controls->range(row.property, range)
            || !controls->get(row.property, value))
            continue;
        auto *line = new QHBoxLayout;
        auto *slider = new QSlider(Qt::Horizontal, this);
        slider->setRange(range.minimum, range.maximum);
        slider->setSingleStep(std::max(1, range.step));
        // Set before the signal is connected, so that showing the present value does not write it
        // back to the camera.
        slider->setValue(value);
        line->addWidget(slider);
        const CameraProperty property = row.property;
        connect(slider, &QSlider::valueChanged, this,
            [controls, property](int changed) { controls->set(property, changed); });
        bool automatic = false;
        if (controls->getAutomatic(property, automatic)) {
            auto *autoBox = new QCheckBox(tr("Auto"), this);
            autoBox->setChecked(automatic);
            slider->setEnabled(!automatic);
            // Turning automatic off sends the slider's position as a manual value instead of
            // calling setAutomatic() with false. The slider does not follow the camera in
            // automatic mode, so that is the value last shown here.
            connect(autoBox, &QCheckBox::toggled, this, [controls, property, slider](bool on) {
                if (on)
                    controls->setAutomatic(property, true);
                else
                    controls->set(property, slider->value());
                slider->setEnabled(!on);
            });
            line->addWidget(autoBox);
        }
        form->addRow(tr(row.label), line);
        sliders_[property] = slider;
    }
    if (sliders_.empty())
        layout->addWidget(new QLabel(tr("This camera offers no adjustable properties."), this));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QSlider *CameraPropertyDialog::slider(kx::platform::CameraProperty property) const
{
    auto found = sliders_.find(property);
    return found == sliders_.end() ? nullptr : found->second;
}

} // namespace grabnel
