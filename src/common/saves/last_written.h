// What a program last wrote to a file that it keeps up to date at every move, so that the file is
// written again only when what it holds has changed.
#pragma once

#include <optional>
#include <utility>

namespace krav {

template <typename T>
class LastWritten {
 public:
  LastWritten() = default;
  // What the file is known to hold already.
  explicit LastWritten(T onDisc) : last_(std::move(onDisc)) {}

  // Calls `write` unless `now` is what was written last. A write that fails is tried again.
  void Write(const T& now, const auto& write) {
    if (last_ == now) return;
    write();
    last_ = now;
  }

 private:
  std::optional<T> last_;
};

}  // namespace krav
