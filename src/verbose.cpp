/*
 * Filters diagnostic text by level or flag and passes it to a borrowed Writer. A flag, when given,
 * decides alone and the level is ignored. While exe() runs an action, why_ holds the prefix built
 * by begin_why(), which xprintf and xprint_string use in place of their own.
 */
#include "verbose.hpp"

#include <cstdlib>
#include <stdexcept>

namespace verbose {

Flag* Verbose::get_flag(std::string_view name) {
  auto it = registry_.find(name);
  if (it != registry_.end()) return it->second;
  flags_.push_back(Flag{false, std::string(name)});
  // A deque keeps this address valid as flags are added, which registry_ and callers rely on.
  Flag* f = &flags_.back();
  registry_.emplace(std::string(name), f);
  names_.insert(names_.begin(), std::string(name));
  return f;
}

std::string Verbose::prefix(int level, const Flag* flag) {
  if (level <= 0 && flag == nullptr) return "";
  std::string out = "[";
  // Level 1 gives "[v] " and level 3 "[3] "; a flag's name wins over both.
  out += flag != nullptr ? flag->flag_name : level == 1 ? std::string("v") : std::to_string(level);
  out += "] ";
  return out;
}

void Verbose::printf(std::string_view msg, int level, const Flag* flag) {
  if (!enabled(level, flag)) return;
  err_->put(msg);
  err_->flush();
}

void Verbose::print_string(std::string_view msg, int level, const Flag* flag) {
  if (enabled(level, flag)) err_->put(msg);
}

void Verbose::xprintf(std::string_view msg, int level, const Flag* flag) {
  if (!enabled(level, flag)) return;
  err_->put(why_.empty() ? prefix(level, flag) : why_);
  err_->put(msg);
  err_->flush();
}

void Verbose::xprint_string(std::string_view msg, int level, const Flag* flag) {
  if (!enabled(level, flag)) return;
  err_->put(why_.empty() ? prefix(level, flag) : why_);
  err_->put(msg);
}

void Verbose::why() {
  err_->put(why_);
  err_->flush();
}

void Verbose::begin_why(int level, const Flag* flag) {
  if (!why_.empty()) throw std::logic_error("Verbose.exe: nested call");
  why_ = prefix(level, flag);
}

}  // namespace verbose
