#pragma once
// What a batch cannot take (a template, a list, a row, a file name), with
// where in the list it is: the row and column, each counted from 1, or 0
// when the problem is not in one.

#include <cstddef>
#include <stdexcept>
#include <string>

class BatchError : public std::runtime_error {
 public:
  explicit BatchError(const std::string& problem, std::size_t row = 0, std::size_t column = 0);
  std::string problem;
  std::size_t row;
  std::size_t column;
};

// "row 3, column 2: <problem>", "row 3: <problem>" or the problem alone.
std::string BatchMessage(const std::string& problem, std::size_t row, std::size_t column);
