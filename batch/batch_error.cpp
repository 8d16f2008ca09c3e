/*
 * Builds a BatchError's message from the problem and its place, and keeps the problem, row and
 * column as fields beside it.
 */
#include "batch/batch_error.h"

std::string BatchMessage(const std::string& problem, std::size_t row, std::size_t column) {
  std::string where;
  if (row > 0) where = "row " + std::to_string(row);
  // A column without a row is dropped.
  if (row > 0 && column > 0) where += ", column " + std::to_string(column);
  return where.empty() ? problem : where + ": " + problem;
}

BatchError::BatchError(const std::string& problem, std::size_t row, std::size_t column)
    : std::runtime_error(BatchMessage(problem, row, column)), problem(problem), row(row), column(column) {}
