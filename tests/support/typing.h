#pragma once
// Types into an entry box of a window the way the user does: the box takes the focus, the text
// changes, the focus moves on (its validation, then, when `leave`, its LostFocus).
#include <QString>

#include "forms/controls.h"
#include "forms/events.h"
#include "forms/form.h"

inline void TypeInto(forms::Form& f, forms::TextBox& box, const QString& text, bool leave = true) {
  f.raise(box, forms::Event::GotFocus);
  box.Text = text;
  f.raise(box, forms::Event::Validate);
  if (leave) f.raise(box, forms::Event::LostFocus);
}
