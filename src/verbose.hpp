// Diagnostic switches: a verbose level and named flags, and the messages
// they enable on standard error.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "utils.hpp"

namespace verbose {

struct Flag {
  bool flag_on = false;
  std::string flag_name;
};

class Verbose {
 public:
  // Messages go to `err`, flushed after each formatted message.
  explicit Verbose(utils::Writer& err) : err_(&err) {}

  void on() { level_ = 1; }
  void off() { level_ = 0; }
  void set(int n) { level_ = n; }
  int level() const { return level_; }
  utils::Writer& os() { return *err_; }

  // The flag of that name, created (off) on its first request.
  Flag* get_flag(std::string_view name);
  void set_flag(Flag* flag) { flag->flag_on = true; }
  // Names of all flags created so far, newest first.
  const std::vector<std::string>& flag_list() const { return names_; }

  bool enabled(int level = 1, const Flag* flag = nullptr) const {
    return flag != nullptr ? flag->flag_on : level_ >= level;
  }
  static std::string prefix(int level = 1, const Flag* flag = nullptr);

  // Message without prefix, flushed.
  void printf(std::string_view msg, int level = 1, const Flag* flag = nullptr);
  // Text without prefix, not flushed.
  void print_string(std::string_view msg, int level = 1, const Flag* flag = nullptr);
  // Message after the prefix (the current why-prefix inside exe), flushed.
  void xprintf(std::string_view msg, int level = 1, const Flag* flag = nullptr);
  void xprint_string(std::string_view msg, int level = 1, const Flag* flag = nullptr);
  void why();
  // Runs `action` when enabled, with the why-prefix set for its duration.
  template <class Action>
  void exe(Action&& action, int level = 1, const Flag* flag = nullptr) {
    if (!enabled(level, flag)) return;
    begin_why(level, flag);
    struct End {
      Verbose& v;
      ~End() { v.why_.clear(); }
    } end{*this};
    action();
  }

 private:
  void begin_why(int level, const Flag* flag);
  utils::Writer* err_;
  int level_ = 0;
  std::deque<Flag> flags_;
  std::map<std::string, Flag*, std::less<>> registry_;
  std::vector<std::string> names_;
  std::string why_;
};

}  // namespace verbose
