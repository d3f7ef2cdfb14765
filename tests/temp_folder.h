/*
 * Creates an empty directory under the system's temporary directory for the running gtest test,
 * and deletes it with its contents in the destructor.
 */
#pragma once
// A fresh folder for one test, named after it, removed afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace ub::test {

class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix) {
    // Null when no test is running, so construct this in a test body or a fixture's SetUp.
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            (prefix + "-" + info->test_suite_name() + "-" + info->name() + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    // Lets a folder that a test made unwritable still be emptied; the error code overloads don't
    // throw from the destructor.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace ub::test
