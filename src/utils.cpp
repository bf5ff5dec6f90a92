/*
 * Holds the program's low-level helpers: buffered output, interned names, kept text, and the
 * opening, reading and replacing of files. A Writer gathers bytes in its buffer and passes them to
 * a descriptor or to a string when the buffer fills or is flushed; a failure is thrown as an Exit
 * that carries the message. Interner and TextArena copy text into blocks that stay where they are,
 * so the views they hand out outlast later additions. Output writes a regular file under a
 * temporary name, and commit() must be called to put it in place, or the destructor deletes it.
 */
#include "utils.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <cstring>

namespace utils {

// Sums the sizes first, so that the appends need no further allocation.
std::string cat(std::initializer_list<std::string_view> pieces) {
  std::size_t n = 0;
  for (std::string_view p : pieces) n += p.size();
  std::string out;
  out.reserve(n);
  for (std::string_view p : pieces) out.append(p);
  return out;
}

std::string error_text(int err) { return std::strerror(err); }

// The destructor flushes but does not close `fd`; only close() does that.
Writer::Writer(int fd, std::string name, std::size_t capacity, std::size_t max_capacity)
    : fd_(fd), name_(std::move(name)), buf_(new char[capacity]), pos_(buf_.get()),
      end_(buf_.get() + capacity), max_capacity_(max_capacity) {}

// The sink lags behind by what is still in the 4 KB buffer, so flush before reading it.
Writer::Writer(std::string* sink, std::size_t limit)
    : sink_(sink), name_("memory"), buf_(new char[1 << 12]), pos_(buf_.get()),
      end_(buf_.get() + (1 << 12)), limit_(limit) {}

Writer::~Writer() {
  // Errors are reported by an explicit flush(); a destructor must not throw.
  if (!failed_ && pos_ != buf_.get()) {
    try {
      flush();
    } catch (const Exit&) {
    }
  }
}

// Doubles the buffer at the eighth drain since the last growth, up to max_capacity_, so that only
// a writer with much output takes a large one. The old buffer can be dropped because drain() has
// just emptied it.
void Writer::drain_and_grow() {
  drain();
  std::size_t capacity = static_cast<std::size_t>(end_ - buf_.get());
  if (capacity >= max_capacity_ || ++drains_ < 8) return;
  capacity = std::min(2 * capacity, max_capacity_);
  buf_.reset(new char[capacity]);
  pos_ = buf_.get();
  end_ = pos_ + capacity;
  drains_ = 0;
}

// Draining comes first, so that a piece written straight through lands after the bytes put before
// it.
void Writer::put_slow(std::string_view s) {
  drain_and_grow();
  if (s.size() <= static_cast<std::size_t>(end_ - pos_)) {
    std::memcpy(pos_, s.data(), s.size());
    pos_ += s.size();
    return;
  }
  // Larger than the whole buffer: written straight through.
  if (sink_ != nullptr) {
    append(s.data(), s.size());
  } else {
    write_all(s.data(), s.size());
  }
}

void Writer::blanks(std::size_t n) {
  static constexpr std::string_view spaces = "                                                                ";
  while (n > 0) {
    std::size_t k = std::min(n, spaces.size());
    put(spaces.substr(0, k));
    n -= k;
  }
}

// write() may take only part of the bytes, so the loop goes on from where it stopped; a call
// interrupted by a signal is repeated.
void Writer::write_all(const char* p, std::size_t left) {
  while (left > 0) {
    ssize_t n = ::write(fd_, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(errno);
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}

// The inner min keeps the unsigned subtraction from wrapping when the sink is already past the
// limit. With a limit of 100 and 90 bytes in the sink, 10 more pass and 11 fail with EFBIG, before
// anything is appended.
void Writer::append(const char* p, std::size_t n) {
  if (n > limit_ - std::min(limit_, sink_->size())) fail(EFBIG);
  sink_->append(p, n);
}

// Empties the buffer even when writing fails or has failed before, so the same bytes are not tried
// twice.
void Writer::drain() {
  std::size_t size = static_cast<std::size_t>(pos_ - buf_.get());
  pos_ = buf_.get();
  if (failed_ || size == 0) return;
  if (sink_ != nullptr) {
    append(buf_.get(), size);
  } else {
    write_all(buf_.get(), size);
  }
}

// A failure is thrown once, where it happens; a flush after it returns quietly.
void Writer::flush() {
  if (failed_) return;
  drain();
}

void Writer::close() {
  flush();
  // Standard input, output and error stay open. fd_ is cleared before the call, so a close that
  // fails is not repeated on a number that may since belong to another file.
  if (fd_ > 2) {
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fail(errno);
  }
}

// failed_ is set before the throw, so that the destructor does not try to flush again.
void Writer::fail(int err) {
  failed_ = true;
  pos_ = buf_.get();
  throw Exit{status::bad_use_or_io, "gramtab: cannot write " + name_ + ": " + error_text(err) + "\n"};
}

Interner::Interner() : slots_(256, none()) {}

// The length goes into the seed, and the bytes after the last full word are mixed in singly: 11
// bytes make one word and three single steps. The last shifts fold the high half into the low one,
// which is all that intern and find keep as the tag.
std::uint64_t Interner::hash(std::string_view s) {
  // FNV-1a over 8-byte words, then a final mix.
  std::uint64_t h = 0xcbf29ce484222325ULL ^ s.size();
  std::size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, s.data() + i, 8);
    h = (h ^ w) * 0x100000001b3ULL;
    h ^= h >> 29;
  }
  for (; i < s.size(); ++i) h = (h ^ static_cast<unsigned char>(s[i])) * 0x100000001b3ULL;
  h ^= h >> 32;
  h *= 0xd6e8feb86659fd93ULL;
  h ^= h >> 32;
  return h;
}

namespace {
// The tag sits in the high 32 bits and the id in the low 32, so most mismatches are settled
// without touching names_.
constexpr std::uint64_t slot_of(std::uint32_t tag, std::uint32_t id) {
  return (static_cast<std::uint64_t>(tag) << 32) | id;
}
}  // namespace

// Doubling keeps the size a power of two, which the masks rely on. Names need not be hashed again,
// as each slot carries its tag.
void Interner::grow() {
  std::vector<std::uint64_t> slots(slots_.size() * 2, none());
  std::size_t mask = slots.size() - 1;
  for (std::uint64_t slot : slots_) {
    if (slot == none()) continue;
    // A slot's position comes from the low bits of its tag, as in intern.
    std::size_t i = (slot >> 32) & mask;
    while (slots[i] != none()) i = (i + 1) & mask;
    slots[i] = slot;
  }
  slots_.swap(slots);
}

// Returns the id of an equal name if there is one, else copies the name and gives it the next
// index in names_. Collisions move on to the next slot, and the search ends because at least half
// the slots stay empty.
Interner::Id Interner::intern(std::string_view name) {
  std::uint32_t tag = static_cast<std::uint32_t>(hash(name));
  std::size_t mask = slots_.size() - 1;
  std::size_t i = tag & mask;
  for (;;) {
    std::uint64_t slot = slots_[i];
    if (slot == none()) break;
    if ((slot >> 32) == tag && names_[static_cast<Id>(slot)] == name) return static_cast<Id>(slot);
    i = (i + 1) & mask;
  }
  // What is left of the old block is abandoned; a name larger than the next block size gets a
  // block of just its own length.
  if (name.size() > left_) {
    // Blocks start at 4 KB and double up to 64 KB.
    std::size_t size = std::max(name.size(), next_block_);
    next_block_ = std::min<std::size_t>(2 * next_block_, 1 << 16);
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
    free_ = blocks_.back().get();
    left_ = size;
  }
  if (!name.empty()) std::memcpy(free_, name.data(), name.size());
  Id id = static_cast<Id>(names_.size());
  names_.emplace_back(free_, name.size());
  free_ += name.size();
  left_ -= name.size();
  slots_[i] = slot_of(tag, id);
  // Growing waits until the slot is stored, since `i` is valid only for the current table. The
  // 129th name takes 256 slots to 512.
  if (names_.size() * 2 > slots_.size()) grow();
  return id;
}

// Must probe in the same order as intern; the first empty slot proves that the name is absent.
Interner::Id Interner::find(std::string_view name) const {
  std::uint32_t tag = static_cast<std::uint32_t>(hash(name));
  std::size_t mask = slots_.size() - 1;
  for (std::size_t i = tag & mask;; i = (i + 1) & mask) {
    std::uint64_t slot = slots_[i];
    if (slot == none()) return none();
    if ((slot >> 32) == tag && names_[static_cast<Id>(slot)] == name) return static_cast<Id>(slot);
  }
}

// Equal texts are not shared: each call stores another copy.
std::string_view TextArena::keep(std::string_view text) {
  if (text.size() > left_) {
    // Blocks start at 4 KB and double up to 64 KB.
    std::size_t size = std::max(text.size(), next_block_);
    next_block_ = std::min<std::size_t>(2 * next_block_, 1 << 16);
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
    free_ = blocks_.back().get();
    left_ = size;
  }
  char* at = free_;
  if (!text.empty()) std::memcpy(at, text.data(), text.size());
  free_ += text.size();
  left_ -= text.size();
  return {at, text.size()};
}

std::string string_of_string_list(const std::vector<std::string>& list, std::string_view open,
                                  std::string_view close, std::string_view sep) {
  // The spelled-out return type passes each string by reference; a plain lambda would copy it.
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

Fd::~Fd() {
  if (fd > 2) ::close(fd);
}

// Device and inode together tell whether two descriptors lead to the same file, whatever its name;
// pipes, terminals and the like give none.
std::optional<FileId> file_id(int fd) {
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return FileId{st.st_dev, st.st_ino};
}


[[noreturn]] void cannot_open(const std::string& name, int err) {
  throw Exit{status::bad_use_or_io, "gramtab: cannot open " + name + ": " + error_text(err) + "\n"};
}

// Chooses between replacing and writing in place. A regular file, a link to one, or a name that
// does not exist yet goes through a temporary file; anything else, such as a device, a pipe or a
// dangling link, is opened directly.
Output::Output(const std::string& name) : name_(name) {
  struct stat st;
  std::string target = name;
  bool replace = false;
  if (::lstat(name.c_str(), &st) != 0) {
    replace = errno == ENOENT;
  } else if (S_ISLNK(st.st_mode)) {
    // The file the link leads to is replaced; the link stays a link.
    if (char* real = ::realpath(name.c_str(), nullptr)) {
      target = real;
      std::free(real);
      // This stat overwrites `st` with the data of the file behind the link, whose mode and owner
      // create_beside then copies.
      replace = ::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    }
    keep_mode_ = replace;
  } else if (S_ISREG(st.st_mode)) {
    replace = true;
    keep_mode_ = true;
  }
  // A file that may not be written is not replaced either, as it would
  // not be written in place.
  if (replace && keep_mode_ && ::access(target.c_str(), W_OK) != 0) cannot_open(name, errno);
  // temp_ stays empty on this path, so commit() has nothing to do and the destructor only closes.
  if (!replace) {
    fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) cannot_open(name, errno);
    return;
  }
  target_ = target;
  create_beside(st);
}

Output::~Output() {
  if (fd_ >= 0) ::close(fd_);
  if (!temp_.empty()) ::unlink(temp_.c_str());
}

void Output::commit() {
  if (temp_.empty()) return;
  // The rename swaps the file in one step, so a reader sees the old content or the new. Clearing
  // temp_ afterwards keeps the destructor from unlinking.
  if (::rename(temp_.c_str(), target_.c_str()) != 0) {
    throw Exit{status::bad_use_or_io, "gramtab: cannot write " + name_ + ": " + error_text(errno) +
                             "; it was left as it was\n"};
  }
  temp_.clear();
}

// The temporary file lies in the target's own directory because rename cannot cross file systems.
// For "out/g.tex" it is "out/.g.tex.", then the process id, a dot, up to six hex digits and
// ".tmp".
void Output::create_beside(const struct ::stat& old) {
  std::size_t slash = target_.rfind('/');
  std::string dir = slash == std::string::npos ? "" : target_.substr(0, slash + 1);
  std::string base = target_.substr(slash == std::string::npos ? 0 : slash + 1);
  auto seed = static_cast<unsigned long long>(
      std::chrono::steady_clock::now().time_since_epoch().count());
  for (int attempt = 0;; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%d.%llx", static_cast<int>(::getpid()),
                  (seed + static_cast<unsigned long long>(attempt) * 0x9e3779b97f4a7c15ULL) &
                      0xffffffULL);
    std::string temp = dir + "." + base + suffix + ".tmp";
    // O_EXCL refuses a name that exists, so no other file is overwritten; the next attempt takes a
    // different suffix, and the 101st clash gives up.
    fd_ = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      temp_ = temp;
      break;
    }
    if (errno == ENOENT || errno == ENOTDIR) cannot_open(name_, errno);
    if (errno != EEXIST || attempt == 100) {
      throw Exit{status::bad_use_or_io, "gramtab: cannot write " + name_ + ": cannot create a file in " +
                               (dir.empty() ? std::string("./") : dir) + ": " +
                               error_text(errno) + "\n"};
    }
  }
  // The owner is set before the mode, since changing the owner can clear the set-user-ID and
  // set-group-ID bits. `st` is read only here, as it is not filled in for a new file.
  if (keep_mode_) {
    // The new file keeps the old one's permission bits and, where the
    // system lets us, its owner.
    (void)!::fchown(fd_, old.st_uid, old.st_gid);
    ::fchmod(fd_, old.st_mode & 07777);
  }
}

// Appends to `out` up to the end of the file and returns 0, or the errno of a failed read, in
// which case `out` keeps what came before it.
int read_all(int fd, std::string& out) {
  char buf[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) {
      out.append(buf, static_cast<std::size_t>(n));
    } else if (n == 0) {
      return 0;
    } else if (errno != EINTR) {
      return errno;
    }
  }
}

}  // namespace utils
