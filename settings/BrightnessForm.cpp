#include "settings/BrightnessForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

BrightnessForm::BrightnessForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BrightnessForm"));
    resize(300, 60);
    auto *label = new QLabel(tr("Brightness"), this);
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("brightnessSlider"));
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_slider);
    connect(m_slider, &QSlider::sliderReleased, this, &BrightnessForm::sliderReleased);
    hide();
}

BrightnessForm::~BrightnessForm() = default;

int BrightnessForm::minimum() const
{
    return m_slider->minimum();
}

int BrightnessForm::maximum() const
{
    return m_slider->maximum();
}

int BrightnessForm::value() const
{
    return m_slider->value();
}

void BrightnessForm::BrightnessButtonPress(bool showForm)
{
    if (!showForm) {
        hide();
        return;
    }
    m_model = 0;
    emit SynDeviceModel(m_model);
    if (isEthernetModel(m_model)) {
        // Filled by the receiver with current, minimum and maximum.
        int range[3] = { 0, 0, 0 };
        emit getBrightnessValue_NV900(reinterpret_cast<char *>(range));
        InitialBrightnessSliderValue(range[1], range[2], range[0]);
    }
    m_placement.centreInWindow(this);
    show();
    raise();
}

void BrightnessForm::SetCameraControl(DC_Recv *camera)
{
    // Null arrives when the live view ends and the stream is deleted: never keep a stale one.
    m_camera = camera;
}

void BrightnessForm::InitialBrightnessSliderValue(int min, int max, int value)
{
    const int top = std::max(min, max);
    const QSignalBlocker blocker(m_slider);
    m_slider->setRange(min, top);
    m_slider->setValue(std::clamp(value, min, top));
}

void BrightnessForm::BrightnessSliderOnChangedL3(int value)
{
    const QSignalBlocker blocker(m_slider);
    m_slider->setValue(value);
}

void BrightnessForm::slot_UpdateFormSizeGloab(int x, int y, int width, int height)
{
    m_placement.update(x, y, width, height);
    m_placement.centreInWindow(this);
}

void BrightnessForm::sliderReleased()
{
    if (isEthernetModel(m_model))
        emit setBrightnessValue_NV900(m_slider->value());
}
