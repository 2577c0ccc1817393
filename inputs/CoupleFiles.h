// The two input files of a working couple: each read with the lines of its
// persons, the problems of the pair named by file and line, and each file
// written back with the persons the split moved. No Qt here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.h"
#include "inputs/CoupleSplit.h"
#include "inputs/InputFile.h"

namespace wendrup {

// One spouse's input file as read.
struct CoupleFile {
  std::string name;  // for messages: the path in quotes
  std::string text;
  SpouseInput input;
  const TaxYear* year = nullptr;  // the year the file names (or the default)
  std::vector<int> person_lines;  // the line of each Person= line, in order
  // False for a file no person sees (the window's own form): its persons
  // are named as its household's, not by line.
  bool lines_named = true;
};

// Reads `text` as one spouse's file: an input file with a Self= line.
// Failures start with `name`.
Result<CoupleFile> ReadCoupleFile(std::string name, std::string text,
                                  Audience audience = Audience::Tool);

// The line of each Person= line of `text`, in file order.
std::vector<int> PersonLineNumbers(std::string_view text);

// The couple of the two files, settling the year of `a`.
Couple CoupleOf(const CoupleFile& a, const CoupleFile& b);

// The problem in a message that names the files and lines it is about:
// "\"a.txt\" 3번째 줄과 \"b.txt\" 2번째 줄: 같은 사람(…)이 …".
std::string DescribeCoupleProblem(const CoupleProblem& problem, const CoupleFile& a,
                                  const CoupleFile& b);

// The text of `side`'s file with the persons `claim` gives it: its own
// lines as they stand but for the Person= lines of persons now claimed by
// the other spouse, and the persons it takes over written after its last
// Person= line (or its Self= line). A Self= line without "Married" gets it:
// settled alone, the file then gives what the couple's settlement gave it.
std::string SplitFileText(const CoupleFile& a, const CoupleFile& b, const CoupleClaim& claim,
                          Side side);

// The persons whose 자녀양육비 `claim` gives to the spouse who does not
// claim them: the input file has no way to say so.
std::vector<size_t> ChildCareApart(const CoupleClaim& claim);

}  // namespace wendrup
