// Compacting the web view's local storage: a value overwritten while the web
// view's own connection stays open is gone from every file afterwards, and
// that connection still reads and writes; only a copy of the app alone on its
// folder may compact it.
#include "shell/local_storage.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

struct TempDir {
  fs::path path = fs::temp_directory_path() /
                  ("quorv-ls-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  TempDir() { fs::create_directories(path / "localstorage"); }
  ~TempDir() { fs::remove_all(path); }
};

void exec(sqlite3* db, const std::string& sql) {
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
}

// The bytes of every file in the folder, as one text (values are kept as UTF-16, so the marker is
// looked for in both forms).
bool folder_holds(const fs::path& folder, const std::string& marker) {
  std::u16string wide(marker.begin(), marker.end());
  const std::string utf16(reinterpret_cast<const char*>(wide.data()), wide.size() * 2);
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.find(marker) != std::string::npos || bytes.find(utf16) != std::string::npos)
      return true;
  }
  return false;
}

// A local-storage file as the web view keeps it: WAL mode, UTF-16 values, a connection left open.
sqlite3* open_like_web_view(const fs::path& file) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; PRAGMA secure_delete=OFF; CREATE TABLE ItemTable (key "
               "TEXT UNIQUE ON CONFLICT REPLACE PRIMARY KEY NOT NULL, value BLOB NOT NULL)",
               nullptr, nullptr, nullptr);
  return db;
}

void put(sqlite3* db, const std::string& key, const std::string& value) {
  std::u16string wide(value.begin(), value.end());
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO ItemTable VALUES (?, ?)", -1, &statement, nullptr),
            SQLITE_OK);
  sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_blob(statement, 2, wide.data(), static_cast<int>(wide.size() * 2), SQLITE_TRANSIENT);
  EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
  sqlite3_finalize(statement);
}

int rows(sqlite3* db) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "SELECT count(*) FROM ItemTable", -1, &statement, nullptr);
  sqlite3_step(statement);
  const int count = sqlite3_column_int(statement, 0);
  sqlite3_finalize(statement);
  return count;
}

TEST(LocalStorage, ValuesOverwrittenInTheLogOrTheFileAreGoneAfterCompacting) {
  TempDir dir;
  sqlite3* web_view =
      open_like_web_view(dir.path / "localstorage" / "quorv_localhost_0.localstorage");
  // Written in clear several times, some of it checkpointed into the file, then sealed.
  for (int i = 0; i < 40; ++i)
    put(web_view, "quorv-pref:ns:quorv-personalization-name",
        "qzclearname" + std::to_string(i) + std::string(200, 'x'));
  exec(web_view, "PRAGMA wal_checkpoint(PASSIVE)");
  for (int i = 0; i < 5; ++i)
    put(web_view, "quorv-pref:ns:quorv-personalization-name",
        "qzclearname-late" + std::to_string(i));
  put(web_view, "quorv-pref:ns:quorv-personalization-name", "enc:v1:sealed");
  put(web_view, "quorv-theme", "calm");
  ASSERT_TRUE(folder_holds(dir.path / "localstorage", "qzclearname"));

  auto compacted = quorv::shell::compact_local_storage(dir.path);
  ASSERT_TRUE(compacted) << compacted.error();
  EXPECT_EQ(*compacted, 1);
  EXPECT_FALSE(folder_holds(dir.path / "localstorage", "qzclearname"));
  EXPECT_TRUE(folder_holds(dir.path / "localstorage", "enc:v1:sealed"));

  // The web view's connection carries on.
  put(web_view, "after", "still writes");
  EXPECT_EQ(rows(web_view), 3);
  sqlite3_close(web_view);
}

TEST(LocalStorage, NothingToCompactOrAFileThatIsNoDatabase) {
  TempDir dir;
  fs::remove_all(dir.path / "localstorage");
  auto none = quorv::shell::compact_local_storage(dir.path);
  ASSERT_TRUE(none) << none.error();
  EXPECT_EQ(*none, 0);

  fs::create_directories(dir.path / "localstorage");
  std::ofstream(dir.path / "localstorage" / "broken.localstorage")
      << "not a database at all, just text";
  auto broken = quorv::shell::compact_local_storage(dir.path);
  ASSERT_FALSE(broken);
  EXPECT_NE(broken.error().find("broken.localstorage"), std::string::npos) << broken.error();
}

// Whether a copy of the app started in a process of its own would find the folder free.
bool free_for_another_copy(const fs::path& folder) {
  const pid_t child = fork();
  if (child == 0) _exit(quorv::shell::claim_data_dir(folder) ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(LocalStorage, OnlyACopyOfTheAppAloneOnItsFolderMayRewriteIt) {
  TempDir dir;
  EXPECT_TRUE(free_for_another_copy(dir.path)) << "a copy that ended lets the folder go";
  EXPECT_TRUE(quorv::shell::claim_data_dir(dir.path));
  EXPECT_FALSE(free_for_another_copy(dir.path)) << "one copy running";
  EXPECT_FALSE(quorv::shell::claim_data_dir(dir.path));
  EXPECT_FALSE(free_for_another_copy(dir.path)) << "two copies running";
}

}  // namespace
