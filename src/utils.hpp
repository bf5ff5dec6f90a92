// Shared utilities: the error that ends a run, buffered output, the ordered
// string set, a symbol interner and the bracketed list printers.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace utils {

// The exit statuses of a run.
namespace status {
inline constexpr int done = 0;  // the work is done, or a manual or listing was asked for
// An error in the grammar, the token file or the combination of options.
inline constexpr int bad_input = 1;
// A rejected command line, or a file that cannot be opened, read or written.
inline constexpr int bad_use_or_io = 2;
}  // namespace status

// An error that ends the run. Thrown where it is found and caught by the
// driver, which writes `message` to standard error and returns `status`.
// Successful early stops (-m, -version, -help) travel the same way.
struct Exit {
  int status;
  std::string message;
};

// The system's description of an errno value ("No such file or directory").
std::string error_text(int err);

// The pieces joined into one string (one allocation, and none of the
// false overlap warnings that GCC 12 gives for "lit" + std::string(...)).
std::string cat(std::initializer_list<std::string_view> pieces);

// Output through one large buffer, to a file descriptor or to a string.
// A failed write is never silent: it throws Exit with status 2 naming the
// destination ("cannot write NAME: REASON").
class Writer {
 public:
  // The buffer starts at `capacity`; with a larger max_capacity it doubles
  // after every eight times its size written out, up to max_capacity: few
  // writes for a large output, little memory for a small one.
  Writer(int fd, std::string name, std::size_t capacity = 1 << 16, std::size_t max_capacity = 0);
  // Into a string; beyond `limit` bytes a write fails as on a full file
  // (the fuzzers bound what one input may make this way).
  explicit Writer(std::string* sink, std::size_t limit = std::string::npos);
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  ~Writer();

  void put(std::string_view s) {
    if (s.size() <= static_cast<std::size_t>(end_ - pos_)) {
      // An empty view may have no data at all, which memcpy must not see.
      if (!s.empty()) std::memcpy(pos_, s.data(), s.size());
      pos_ += s.size();
    } else {
      put_slow(s);
    }
  }
  void put(char c) {
    if (pos_ == end_) drain_and_grow();
    *pos_++ = c;
  }
  // n blanks.
  void blanks(std::size_t n);
  Writer& operator<<(std::string_view s) {
    put(s);
    return *this;
  }
  Writer& operator<<(char c) {
    put(c);
    return *this;
  }
  Writer& operator<<(long long n) {
    put(std::to_string(n));
    return *this;
  }
  Writer& operator<<(int n) { return *this << static_cast<long long>(n); }

  // Writes out everything buffered; throws Exit on failure.
  void flush();
  // Closes the descriptor (after a flush); reports a failing close.
  void close();
  const std::string& name() const { return name_; }
  int fd() const { return fd_; }

 private:
  void put_slow(std::string_view s);
  void append(const char* p, std::size_t n);
  void drain();
  // drain(), then a larger buffer when it is due.
  void drain_and_grow();
  void write_all(const char* p, std::size_t n);
  [[noreturn]] void fail(int err);

  int fd_ = -1;
  std::string* sink_ = nullptr;
  std::string name_;
  std::unique_ptr<char[]> buf_;
  char* pos_;
  char* end_;
  std::size_t max_capacity_ = 0;
  std::size_t drains_ = 0;  // at the present size
  std::size_t limit_ = std::string::npos;  // of a string sink
  bool failed_ = false;
};

// A descriptor closed when it goes out of scope (standard streams excepted).
struct Fd {
  int fd = -1;
  Fd() = default;
  explicit Fd(int f) : fd(f) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd();
};

// What tells one file from another: an output file is never an input file.
struct FileId {
  dev_t dev;
  ino_t ino;
};

// The identity of a regular file open on `fd`; none for anything else.
std::optional<FileId> file_id(int fd);

[[noreturn]] void cannot_open(const std::string& name, int err);

// An output file. A regular file (or one that a symbolic link leads to) is
// replaced whole: the text goes to a new file beside it, which takes its
// place only once all of it is written, so that a failed run leaves the
// previous file as it was. Anything else (a device, a pipe, a terminal) is
// written directly.
class Output {
 public:
  explicit Output(const std::string& name);
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  ~Output();

  // The descriptor, handed over: its writer closes it.
  int release_fd() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }

  // Puts the written file in place of the target (its descriptor closed).
  void commit();

 private:
  void create_beside(const struct ::stat& old);

  std::string name_;    // as the user gave it
  std::string target_;  // the file replaced
  std::string temp_;    // the new file, until it takes the target's place
  int fd_ = -1;
  bool keep_mode_ = false;
};

// Reads a whole file; on failure returns the errno.
int read_all(int fd, std::string& out);

// Ordered set of strings, ascending byte-wise (unsigned) order.
class StringSet {
 public:
  void add(std::string_view s) { set_.emplace(s); }
  std::vector<std::string> elements() const { return {set_.begin(), set_.end()}; }
  std::size_t size() const { return set_.size(); }

 private:
  std::set<std::string, std::less<>> set_;
};

// Maps each distinct name to a small integer, first come first numbered.
// Names are kept in large blocks and found through an open-addressing table,
// so that interning costs no allocation per name.
class Interner {
 public:
  using Id = std::uint32_t;
  Interner();
  Id intern(std::string_view name);
  // The id of `name`, or none() when it was never interned.
  Id find(std::string_view name) const;
  static constexpr Id none() { return UINT32_MAX; }
  std::string_view name(Id id) const { return names_[id]; }
  std::size_t size() const { return names_.size(); }

 private:
  static std::uint64_t hash(std::string_view s);
  void grow();
  std::vector<std::string_view> names_;
  // Each slot holds 32 bits of a name's hash and its id; free slots hold
  // none().
  std::vector<std::uint64_t> slots_;
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* free_ = nullptr;
  std::size_t left_ = 0;
  std::size_t next_block_ = 4096;
};

// A symbol of a grammar: its name's number in the grammar's interner.
using Sym = Interner::Id;

// Keeps copies of texts in large blocks; the views it returns stay valid for
// its life.
class TextArena {
 public:
  std::string_view keep(std::string_view text);

 private:
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* free_ = nullptr;
  std::size_t left_ = 0;
  std::size_t next_block_ = 4096;
};

// How the rows of a definition begin, in the text dumps and the tables
// alike: the first row with the name and the definition mark, each later one
// with as many blanks as the name has bytes and the alternative mark.
struct RowLayout {
  std::string_view def_mark;
  std::string_view alt_mark;
  // `write_name` writes the name's form on the first row.
  template <class WriteName>
  void begin(Writer& out, std::string_view name, bool first, WriteName&& write_name) const {
    if (first) {
      write_name();
      out.put(def_mark);
    } else {
      out.blanks(name.size());
      out.put(alt_mark);
    }
  }
};

// The rows of the text dumps (-testy, -testg).
inline constexpr RowLayout text_rows{" ::= ", "  |  "};

// "[a; b]": opening, items joined by the separator, closing.
template <class List, class ToString>
std::string string_of_list(const List& list, ToString&& to_string, std::string_view open = "[",
                           std::string_view close = "]", std::string_view sep = "; ") {
  std::string out(open);
  bool first = true;
  for (const auto& item : list) {
    if (!first) out += sep;
    first = false;
    out += to_string(item);
  }
  out += close;
  return out;
}

std::string string_of_string_list(const std::vector<std::string>& list, std::string_view open = "[",
                                  std::string_view close = "]", std::string_view sep = "; ");

std::string string_of_string_list_list(const std::vector<std::vector<std::string>>& list,
                                       std::string_view open = "[", std::string_view close = "]",
                                       std::string_view sep = "; ", std::string_view inner_open = "[",
                                       std::string_view inner_close = "]",
                                       std::string_view inner_sep = "; ");

}  // namespace utils
