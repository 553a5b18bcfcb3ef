#pragma once

#include <QString>

// A yes-or-no question to the user, behind a seam so that a test answers instead of a modal box.
class IQuestionBox
{
public:
    virtual ~IQuestionBox() = default;

    // Returns true when the user answered Yes.
    virtual bool ask(const QString &title, const QString &text) = 0;
};
