// A list of lengths laid end to end. Each operation takes time logarithmic in their number (a Fenwick tree).
#pragma once

#include <bit>
#include <vector>

namespace bv {

class PrefixSums {
 public:
  int Total() const { return total_; }

  // The sum of the lengths before `index`.
  int Before(unsigned index) const {
    int sum = 0;
    for (unsigned node = index; node > 0; node -= Span(node)) sum += nodes_[node - 1];
    return sum;
  }

  // The index of the length that covers `offset`, which must be below Total.
  unsigned IndexAt(int offset) const {
    unsigned index = 0;
    for (unsigned step = std::bit_floor(nodes_.size()); step > 0; step /= 2) {
      if (index + step > nodes_.size() || nodes_[index + step - 1] > offset) continue;
      index += step;
      offset -= nodes_[index - 1];
    }
    return index;
  }

  void Append(int length) {
    const unsigned node = nodes_.size() + 1;
    total_ += length;
    nodes_.push_back(total_ - Before(node - Span(node)));
  }

  void Grow(unsigned index, int by) {
    total_ += by;
    for (unsigned node = index + 1; node <= nodes_.size(); node += Span(node)) nodes_[node - 1] += by;
  }

  // Keeps the first `count` lengths.
  void Truncate(unsigned count) {
    total_ = Before(count);
    nodes_.resize(count);
  }

 private:
  // A node, counted from 1, holds the sum of this many lengths up to its own.
  static unsigned Span(unsigned node) { return node & -node; }

  std::vector<int> nodes_;
  int total_ = 0;
};

}  // namespace bv
