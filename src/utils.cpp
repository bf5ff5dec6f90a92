#include "utils.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace utils {

std::string error_text(int err) { return std::strerror(err); }

Writer::Writer(int fd, std::string name, std::size_t capacity)
    : fd_(fd), name_(std::move(name)), cap_(capacity) {
  buf_.reserve(cap_);
}

Writer::Writer(std::string* sink) : sink_(sink), name_("memory"), cap_(1 << 16) {
  buf_.reserve(cap_);
}

Writer::~Writer() {
  // Errors are reported by an explicit flush(); a destructor must not throw.
  if (!failed_ && !buf_.empty()) {
    try {
      flush();
    } catch (const Exit&) {
    }
  }
}

void Writer::put_slow(std::string_view s) {
  drain();
  if (s.size() >= cap_ && sink_ == nullptr) {
    buf_.assign(s);
    drain();
  } else {
    buf_.append(s);
  }
}

void Writer::drain() {
  if (failed_) {
    buf_.clear();
    return;
  }
  if (sink_ != nullptr) {
    sink_->append(buf_);
    buf_.clear();
    return;
  }
  const char* p = buf_.data();
  std::size_t left = buf_.size();
  while (left > 0) {
    ssize_t n = ::write(fd_, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(errno);
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  buf_.clear();
}

void Writer::flush() {
  if (failed_) return;
  drain();
}

void Writer::close() {
  flush();
  if (fd_ > 2) {
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fail(errno);
  }
}

void Writer::fail(int err) {
  failed_ = true;
  buf_.clear();
  throw Exit{2, "gramtab: cannot write " + name_ + ": " + error_text(err) + "\n"};
}

Interner::Id Interner::intern(std::string_view name) {
  auto it = index_.find(name);
  if (it != index_.end()) return it->second;
  Id id = static_cast<Id>(names_.size());
  names_.emplace_back(name);
  index_.emplace(std::string(name), id);
  return id;
}

Interner::Id Interner::find(std::string_view name) const {
  auto it = index_.find(name);
  return it == index_.end() ? none() : it->second;
}

std::string string_of_string_list(const std::vector<std::string>& list, std::string_view open,
                                  std::string_view close, std::string_view sep) {
  return string_of_list(list, [](const std::string& s) -> const std::string& { return s; }, open,
                        close, sep);
}

std::string string_of_string_list_list(const std::vector<std::vector<std::string>>& list,
                                       std::string_view open, std::string_view close,
                                       std::string_view sep, std::string_view inner_open,
                                       std::string_view inner_close, std::string_view inner_sep) {
  return string_of_list(
      list,
      [&](const std::vector<std::string>& l) {
        return string_of_string_list(l, inner_open, inner_close, inner_sep);
      },
      open, close, sep);
}

}  // namespace utils
