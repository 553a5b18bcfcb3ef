#include "liveview/PreviewForm.h"

// The connections between the main window, the forms it owns and their children.

void PreviewForm::makeConstructorConnections()
{
}

void PreviewForm::makeBuilderConnections()
{
}
