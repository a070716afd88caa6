// The top of every thread body: nothing thrown below escapes to end the
// process; the failure is handed to `report` as one text instead.
#pragma once

#include <exception>
#include <string_view>

namespace quorv {

// Runs `body`. What it throws reaches `report` as the exception's what(), or
// "unknown failure" for anything that is not a std::exception.
template <class Body, class Report>
void catch_all(Body&& body, Report&& report) {
  try {
    body();
  } catch (const std::exception& e) {
    report(std::string_view(e.what()));
  } catch (...) {
    report(std::string_view("unknown failure"));
  }
}

}  // namespace quorv
