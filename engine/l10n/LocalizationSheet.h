#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One text sheet, split into cells. The format:
// - cells are separated by ";", rows by line feeds; empty lines are skipped;
// - the first row names the languages: its first cell captions the key column, the others are language names;
// - every further row is a key and then one text per language, in the header's order;
// - "[Newline]" anywhere in the sheet is a line feed (outside double quotes it therefore ends the row);
// - a cell in double quotes may hold ";" and line feeds; the quotes themselves are dropped;
// - each cell is trimmed of white space, then "[comma]" in it reads as ";" and "[newline]" as a line feed
//   (the header's cells are only trimmed).
class LocalizationSheet {
 public:
  // Splits `text` as above. Never fails: checking the rows against the header is the table's job.
  static LocalizationSheet Parse(std::string_view text);

  // The header's language names (its cells after the first).
  const std::vector<std::string>& Languages() const { return languages_; }
  // The rows after the header: cell 0 is the key, cell j the text of language j - 1. A row may have fewer or
  // more cells than the header.
  const std::vector<std::vector<std::string>>& Rows() const { return rows_; }
  bool HasHeader() const { return hasHeader_; }

 private:
  bool hasHeader_ = false;
  std::vector<std::string> languages_;
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace engine
