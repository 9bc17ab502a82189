// While it is enabled, the application shows every hint in a window that understands mark-up (see HtmlParser.h).
// Blanks and line ends count as they stand, unless the hint begins with "<html>".
#pragma once

#include "platform/core/Component.h"
#include "platform/html/HtmlLayout.h"

namespace bv {

class THtmlHint : public TComponent {
 public:
  THtmlHint();
  ~THtmlHint() override;

  // A change shows from the next hint on.
  TFont& Font() { return font_; }

  // Off at first.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  HtmlPictureSource OnPicture;

 private:
  TFont font_;
  bool enabled_ = false;
};

}  // namespace bv
