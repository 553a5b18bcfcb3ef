#pragma once

#include <QDialog>
#include <map>
#include <string>

struct AVCodec;
class QLineEdit;

namespace grabnel {

// A video compressor's own settings: one field per option of the libavcodec encoder, filled with
// the value the next recording uses. Accepting keeps the changed values for the process's later
// recordings with that compressor.
class CodecOptionsDialog : public QDialog
{
public:
    CodecOptionsDialog(QWidget *owner, const AVCodec *codec);

    // The field of an option, or null when the encoder has no such option.
    QLineEdit *field(const std::string &option) const;

    // The values set for an encoder so far (option name to text).
    static std::map<std::string, std::string> savedOptions(const std::string &codecName);

private:
    void save();

    const AVCodec *codec_;
    std::map<std::string, QLineEdit *> fields_;
};

} // namespace grabnel
