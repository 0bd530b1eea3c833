// A prepared SQLite statement, kept for the life of its store. Values go in only as bound
// parameters; each use is a Statement::Use, which resets the statement and clears its bindings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace sky {

class Statement {
 public:
  enum class Step { Row, Done, Failed };
  enum class Kind { Integer, Text, Other };

  // One run: bind, step, read columns; resets the statement when it ends.
  class Use {
   public:
    explicit Use(Statement& statement) : statement_(statement) {}
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

    // Parameters count from 1. The text must outlive the Use (it is not copied).
    Use& bind(int index, std::int64_t value);
    Use& bind(int index, std::string_view text);
    Step step();

    Kind kind(int column) const;
    std::int64_t integer(int column) const;
    std::string text(int column) const;

   private:
    Statement& statement_;
  };

  // An invalid statement (prepare failed) makes every step fail.
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&&) = delete;

  [[nodiscard]] Use use() { return Use(*this); }
  bool valid() const { return statement_ != nullptr; }
  // SQLite's message for the last failure on this connection.
  std::string lastError() const;

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace sky
