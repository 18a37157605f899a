// The name prompt's line edit as assistive technology sees it.
#pragma once

namespace snake {

// Makes the prompt's line edit (a QLineEdit in a QInputDialog) read whole by a screen reader; once is
// enough, later calls do nothing.
void InstallNameFieldAccessible();

}  // namespace snake
