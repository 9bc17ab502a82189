// The column titles of a tree, over Windows' header control. Its sections also describe the columns below them.
#pragma once

#include <deque>

#include "platform/windowing/Control.h"

namespace bv {

class THeader;
class TTreeInplaceEditor;

class THeaderSection : NonCopyable {
 public:
  explicit THeaderSection(THeader& header) : header_(header) {}

  const std::wstring& Text() const { return text_; }
  void SetText(std::wstring_view text);
  int Width() const { return width_; }
  void SetWidth(int width);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  // The tree keeps the column as wide as its widest cell, and the user cannot resize it.
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool auto_size);
  // The tree's OnItemDraw draws the content of the column's cells.
  bool OwnerDraw() const { return owner_draw_; }
  void SetOwnerDraw(bool owner_draw);

  // Whether a press on a cell of the column is handled at all.
  bool ClickSelect = true;
  // In place of the tree's default editor.
  Watch<TTreeInplaceEditor> Editor;

 private:
  THeader& header_;
  std::wstring text_;
  int width_ = 64;
  TAlignment alignment_ = taLeftJustify;
  bool visible_ = true;
  bool auto_size_ = false;
  bool owner_draw_ = false;
};

struct SortOrder {
  int Column = 0;
  bool Descending = false;

  bool operator==(const SortOrder&) const = default;
};

// A visible section and where it lies.
struct ColumnSpan {
  int Column;
  int Left;
  int Right;
};

class THeader : public TControl {
 public:
  THeader() : TControl({ControlTrait::Passive}) {}

  int SectionCount() const { return static_cast<int>(sections_.size()); }
  // Adds or removes sections at the end. Throws EListError for a negative count.
  void SetSectionCount(int count);
  // Throws EListError for a section that does not exist.
  THeaderSection& Section(int index);
  std::vector<ColumnSpan> Spans() const;

  // The section that shows an arrow.
  std::optional<SortOrder> SortMark() const { return sort_mark_; }
  void SetSortMark(std::optional<SortOrder> mark);

  void ScaleBy(int multiplier, int divisor) override;

  // A section has come, gone or changed.
  TNotifyEvent OnChange;
  std::function<void(TComponent& sender, int section)> OnSectionClick;

 protected:
  void CreateParams(WindowParams& params) const override;
  void WindowCreated() override { FillWindow(); }
  std::optional<LRESULT> Reflected(const Message& message) override;

  // From the visual style, when that has header items.
  bool PaintsItself() const override;
  void Paint(TCanvas& canvas) override;
  void MouseDown(const MouseEvent& event) override;
  void MouseMove(const MouseEvent& event) override;
  void MouseUp(const MouseEvent& event) override;
  void MouseLeave() override;

 private:
  friend class THeaderSection;

  void SectionsChanged();
  void FillWindow();
  void TrackMouse(const MouseEvent& event);

  std::deque<THeaderSection> sections_;
  std::optional<SortOrder> sort_mark_;
  int hot_section_ = -1;
  bool hot_pressed_ = false;
  bool exchanging_ = false;  // the sections are being copied to the window, or from it
};

}  // namespace bv
