/*
 * Wraps one SQLite statement so that it survives a change of connection. A Use first compares
 * generations and prepares the SQL again if they differ, then binds, steps and reads columns, and
 * its destructor leaves the statement ready for the next one. A statement that could not be
 * prepared stays null: binding does nothing and step() reports Failed, so callers have one failure
 * path.
 */
#include "engine/store/Statement.h"

#include <sqlite3.h>

namespace sky {

Statement::Statement(const Connection& connection, std::string_view sql) : connection_(&connection), sql_(sql) {
  prepare();
}

// The source's handle is nulled so that its destructor finalizes nothing; finalizing null is
// harmless.
Statement::Statement(Statement&& other) noexcept
    : connection_(other.connection_), sql_(std::move(other.sql_)), generation_(other.generation_),
      statement_(other.statement_) {
  other.statement_ = nullptr;
}

Statement::~Statement() { sqlite3_finalize(statement_); }

void Statement::prepare() {
  sqlite3_finalize(statement_);
  statement_ = nullptr;
  // Recorded before the outcome is known, so SQL that fails to prepare is not tried again until
  // the connection is replaced.
  generation_ = connection_->generation;
  if (sqlite3_prepare_v3(connection_->db, sql_.data(), static_cast<int>(sql_.size()), SQLITE_PREPARE_PERSISTENT,
                         &statement_, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
  }
}

std::string Statement::lastError() const { return sqlite3_errmsg(connection_->db); }

Statement::Use::Use(Statement& statement) : statement_(statement) {
  if (statement_.generation_ != statement_.connection_->generation) statement_.prepare();
}

Statement::Use::~Use() {
  if (!statement_.statement_) return;  // never prepared: nothing to reset
  // A SELECT left on its row would keep its read transaction open. The reset does not clear
  // bindings, and the bound texts belong to the caller, so the pointers are dropped separately.
  sqlite3_reset(statement_.statement_);
  sqlite3_clear_bindings(statement_.statement_);
}

Statement::Use& Statement::Use::bind(int index, std::int64_t value) {
  if (!statement_.statement_) return *this;
  sqlite3_bind_int64(statement_.statement_, index, value);
  return *this;
}

Statement::Use& Statement::Use::bind(int index, std::string_view text) {
  if (!statement_.statement_) return *this;
  // A null pointer would bind SQL NULL; an empty text must stay an empty text.
  const char* bytes = text.data() ? text.data() : "";
  sqlite3_bind_text(statement_.statement_, index, bytes, static_cast<int>(text.size()), SQLITE_STATIC);
  return *this;
}

Statement::Step Statement::Use::step() {
  if (!statement_.statement_) return Step::Failed;
  switch (sqlite3_step(statement_.statement_)) {
    case SQLITE_ROW: return Step::Row;
    case SQLITE_DONE: return Step::Done;
    // Busy, full disk and constraint errors all end here; lastError() tells them apart.
    default: return Step::Failed;
  }
}

// Columns count from 0, unlike parameters, and may be read only after step() returned Row.
Statement::Kind Statement::Use::kind(int column) const {
  switch (sqlite3_column_type(statement_.statement_, column)) {
    case SQLITE_INTEGER: return Kind::Integer;
    case SQLITE_TEXT: return Kind::Text;
    default: return Kind::Other;
  }
}

std::int64_t Statement::Use::integer(int column) const {
  return sqlite3_column_int64(statement_.statement_, column);
}

std::string Statement::Use::text(int column) const {
  const auto* bytes = sqlite3_column_text(statement_.statement_, column);
  // Asked for after the text, so that the length is that of the converted UTF-8 bytes.
  const int length = sqlite3_column_bytes(statement_.statement_, column);
  return bytes ? std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length))
               : std::string();
}

}  // namespace sky
