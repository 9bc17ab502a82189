/*
 * Gives the application a hint window that lays out and draws its caption as HTML. Enabling
 * installs a factory that reads the font and the picture source whenever it makes a window;
 * disabling hands over an empty factory. Within the window, measuring builds the layout that
 * drawing then uses, so it has to come first.
 */
#include "platform/html/HtmlHint.h"

#include "platform/windowing/Application.h"
#include "platform/windowing/Hints.h"

namespace bv {
namespace {

class THtmlHintWindow : public THintWindow {
 public:
  THtmlHintWindow(const TFont& font, HtmlPictureSource picture_source) : picture_source_(std::move(picture_source)) {
    Font() = font;
  }

  std::wstring Caption() const override { return caption_; }
  void SetCaption(std::wstring_view caption) override {
    caption_ = caption;
    // The caption must be stored before this line, since Format() looks at its beginning.
    SetText(PlainTextOf(ParseHtml(caption_, Format())));
  }

 protected:
  SIZE MeasureHint(int max_width) override {
    layout_ = THtmlLayout(caption_, Font(), {Format(), max_width, picture_source_});
    return layout_.Size();
  }

  void DrawHint(TCanvas& canvas, const RECT& rect) override { layout_.Draw(canvas, TopLeft(rect)); }

 private:
  TextFormat Format() const {
    return caption_.starts_with(L"<html>") ? TextFormat::Html : TextFormat::HtmlWithLineBreaks;
  }

  HtmlPictureSource picture_source_;
  std::wstring caption_;
  THtmlLayout layout_;
};

}  // namespace

THtmlHint::THtmlHint() { font_.SetColor(clInfoText); }

// The installed factory holds a pointer to this object, so it has to be withdrawn before the
// members go.
THtmlHint::~THtmlHint() { SetEnabled(false); }

void THtmlHint::SetEnabled(bool enabled) {
  if (!AssignIfChanged(enabled_, enabled)) return;
  HintPresenter::WindowFactory factory;
  if (enabled) {
    factory = [this] {
      return ScopedComponent<THintWindow>(nullptr, std::make_unique<THtmlHintWindow>(font_, OnPicture));
    };
  }
  Application().Hints().SetWindowFactory(std::move(factory));
}

}  // namespace bv
