// Runs a piece of code with standard error sent to a file and returns what it
// wrote, for tests of the lines the host prints.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace quorv::testing {

template <class Body>
std::string capture_stderr(Body body) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("quorv-stderr-" + std::to_string(::getpid()));
  const int saved = ::dup(STDERR_FILENO);
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(fd, STDERR_FILENO);
  ::close(fd);
  body();
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  std::ifstream in(file, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::filesystem::remove(file);
  return text;
}

}  // namespace quorv::testing
