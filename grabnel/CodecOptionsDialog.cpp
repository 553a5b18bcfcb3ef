/*
 * Builds a form of text fields from the encoding options an encoder publishes, and keeps the
 * accepted texts in a process-wide map keyed by the encoder's name. The constructor fills a field
 * from that map, or from the option's default when nothing is stored for it. OK writes the fields
 * back through save(), while Cancel leaves the map as it was. One mutex guards the map for both
 * the reading and the writing side.
 */
#include "CodecOptionsDialog.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
}

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>
#include <mutex>

namespace grabnel {

namespace {

std::mutex &savedMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The returned reference is to shared data: callers hold savedMutex() for as long as they use it.
std::map<std::string, std::map<std::string, std::string>> &saved()
{
    static std::map<std::string, std::map<std::string, std::string>> values;
    return values;
}

// The option's default as text.
QString defaultText(const AVOption &option)
{
    // default_val is a union, so the option's type decides which member may be read.
    switch (option.type) {
    case AV_OPT_TYPE_INT:
    case AV_OPT_TYPE_INT64:
    case AV_OPT_TYPE_UINT64:
    case AV_OPT_TYPE_BOOL:
    case AV_OPT_TYPE_FLAGS:
        return QString::number(option.default_val.i64);
    case AV_OPT_TYPE_DOUBLE:
    case AV_OPT_TYPE_FLOAT:
        return QString::number(option.default_val.dbl);
    case AV_OPT_TYPE_STRING:
        return QString::fromUtf8(option.default_val.str ? option.default_val.str : "");
    default:
        // Options of other types, such as rationals, start with an empty field.
        return {};
    }
}

} // namespace

CodecOptionsDialog::CodecOptionsDialog(QWidget *owner, const AVCodec *codec)
    : QDialog(owner)
    , codec_(codec)
{
    setWindowTitle(QString::fromUtf8(codec->long_name ? codec->long_name : codec->name));
    auto *form = new QFormLayout;
    const auto values = savedOptions(codec->name);
    const AVOption *option = nullptr;
    // av_opt_next expects a pointer to an object that begins with an AVClass pointer; the address
    // of priv_class serves as one, so the options can be listed without opening the encoder.
    while (codec->priv_class && (option = av_opt_next(&codec->priv_class, option)) != nullptr) {
        // Constants are named values for other options, not settings of their own.
        if (option->type == AV_OPT_TYPE_CONST || (option->flags & AV_OPT_FLAG_ENCODING_PARAM) == 0)
            continue;
        auto *field = new QLineEdit;
        const auto savedValue = values.find(option->name);
        field->setText(savedValue != values.end() ? QString::fromStdString(savedValue->second)
                                                  : defaultText(*option));
        if (option->help)
            field->setToolTip(QString::fromUtf8(option->help));
        form->addRow(QString::fromUtf8(option->name), field);
        fields_[option->name] = field;
    }
    auto *page = new QWidget;
    page->setLayout(form);
    auto *scroll = new QScrollArea;
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CodecOptionsDialog::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    layout->addWidget(buttons);
}

QLineEdit *CodecOptionsDialog::field(const std::string &option) const
{
    const auto found = fields_.find(option);
    return found == fields_.end() ? nullptr : found->second;
}

std::map<std::string, std::string> CodecOptionsDialog::savedOptions(const std::string &codecName)
{
    std::lock_guard<std::mutex> lock(savedMutex());
    const auto found = saved().find(codecName);
    // A copy is returned, so the caller can read it after the lock is gone.
    return found == saved().end() ? std::map<std::string, std::string>() : found->second;
}

void CodecOptionsDialog::save()
{
    std::map<std::string, std::string> values;
    // Unchanged fields are stored too, defaults included.
    for (const auto &[name, field] : fields_)
        values[name] = field->text().toStdString();
    {
        std::lock_guard<std::mutex> lock(savedMutex());
        saved()[codec_->name] = values;
    }
    accept();
}

} // namespace grabnel
