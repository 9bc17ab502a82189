// Windows' scroll bar control, for a control that scrolls its content itself.
#pragma once

#include "platform/windowing/Control.h"

namespace bv {

enum class Orientation : std::uint8_t { Horizontal, Vertical };

class TScrollBar : public TControl {
 public:
  // Positions run from 0 to Last. The others are the steps of the arrows and of the two sides of the track.
  struct State {
    int Position = 0;
    int Last = 0;
    int Line = 1;
    int PageBack = 1;
    int PageForward = 1;

    bool operator==(const State&) const = default;
  };

  explicit TScrollBar(Orientation orientation);

  void SetState(const State& state);

  // In pixels. Windows has a minimum of its own, and the thumb always leaves some of the track free.
  int MinThumbSize() const { return min_thumb_size_; }
  void SetMinThumbSize(int size);

  // The position that the user asks for. The bar stays where it is until its state is set.
  std::function<void(int position)> OnScroll;

 protected:
  void CreateParams(WindowParams& params) const override;
  void WindowCreated() override { SendState(); }
  void Resize() override;
  std::optional<LRESULT> Reflected(const Message& message) override;

 private:
  void SendState();
  int RequestedPosition(int code) const;

  const bool vertical_;
  State state_;
  int min_thumb_size_ = 0;
};

}  // namespace bv
