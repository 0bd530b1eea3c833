// A prepared SQLite statement, kept for the life of its store. Values go in only as bound
// parameters; each use is a Statement::Use, which resets the statement and clears its bindings.
// A statement follows its Connection: when the database moves to another one (the file, or a
// copy in memory while the file cannot be written) it is prepared again at its next use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace sky {

// The connection a database's statements run on; `generation` grows each time it is replaced.
struct Connection {
  sqlite3* db = nullptr;
  std::uint64_t generation = 0;
};

class Statement {
 public:
  enum class Step { Row, Done, Failed };
  enum class Kind { Integer, Text, Other };

  // One run: bind, step, read columns; resets the statement when it ends.
  class Use {
   public:
    explicit Use(Statement& statement);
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
  Statement(const Connection& connection, std::string_view sql);
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&&) = delete;

  [[nodiscard]] Use use() { return Use(*this); }
  bool valid() const { return statement_ != nullptr; }
  // SQLite's message for the last failure on this connection.
  std::string lastError() const;

 private:
  void prepare();

  const Connection* connection_;
  std::string sql_;
  std::uint64_t generation_ = 0;  // of the connection it was prepared on
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace sky
