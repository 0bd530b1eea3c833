// A full disk below the store: while installed, an SQLite file system that passes every call
// to the real one, except that writes and growth fail as on a full disk while `full` is set.
// It also counts the fsyncs SQLite asks for.
#pragma once

#include <sqlite3.h>

namespace sky::test {

class FullDiskVfs {
 public:
  FullDiskVfs();  // installed as the default, so every connection opened after uses it
  ~FullDiskVfs();  // the real file system is the default again
  FullDiskVfs(const FullDiskVfs&) = delete;
  FullDiskVfs& operator=(const FullDiskVfs&) = delete;

  void setFull(bool full);
  int syncs() const;  // since it was installed

 private:
  sqlite3_vfs vfs_{};
  sqlite3_vfs* real_;
};

}  // namespace sky::test
