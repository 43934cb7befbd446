/*
 * Passes the control's click hook on to the onClick listeners.
 */
#include "engine/ui/Button.h"

namespace shelter {

void Button::OnClick() { onClick.Invoke(); }

}  // namespace shelter
