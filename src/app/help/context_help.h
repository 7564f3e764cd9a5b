// Context help: F1 on a control with a help context opens the help browser
// at that context's page.
#pragma once

class QWidget;

namespace vx::help {

// Gives a control a help context (0 takes it away).
void setHelpContext(QWidget* widget, int helpContext);
int helpContext(const QWidget* widget);

}  // namespace vx::help
