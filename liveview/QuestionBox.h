#pragma once

#include "liveview/IQuestionBox.h"

// A modal message box without parent and without icon, buttons Yes and No, staying on top of the
// other windows.
class QuestionBox : public IQuestionBox
{
public:
    bool ask(const QString &title, const QString &text) override;
};
