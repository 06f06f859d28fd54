// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/screen_pages.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace {

// The leading blanks are part of the match: IsMenu looks for the whole string, and OptionPages
// needs it directly before the answer, so a prompt with fewer blanks in front is not recognised.
constexpr std::string_view kMenuPrompt = "                               OPCAO: ";

// Numbered from 0, so that the numbers agree with indexes into Pages and with the "page p differs"
// of SamePages.
std::string ListOfHeadings(const Pages& pages) {
  std::ostringstream list;
  const std::vector<std::string> headings = Headings(pages);
  for (std::size_t p = 0; p < headings.size(); ++p) {
    list << "  page " << p << ": \"" << headings[p] << "\"\n";
  }
  return list.str();
}

// The place of the first page that holds text, or pages.size() after a failure at where.
std::size_t FindPage(const Pages& pages, std::string_view text, CallSite where) {
  // The match is byte for byte and case-sensitive; an empty text matches the first page, if there
  // is one.
  const auto found = std::find_if(pages.begin(), pages.end(), [&](const std::string& page) {
    return page.find(text) != std::string::npos;
  });
  if (found == pages.end()) {
    // ADD_FAILURE_AT records the failure and goes on, so every caller must handle a result of
    // pages.size().
    ADD_FAILURE_AT(where.file, where.line) << "no page holds \"" << text << "\"; the pages:\n"
                                           << ListOfHeadings(pages);
  }
  return static_cast<std::size_t>(found - pages.begin());
}

std::string NotFound(std::string_view text) {
  return "(no page holds \"" + std::string(text) + "\")";
}

}  // namespace

std::string PageWith(const Pages& pages, std::string_view text, CallSite where) {
  const std::size_t p = FindPage(pages, text, where);
  return p < pages.size() ? pages[p] : NotFound(text);
}

std::string PageAfter(const Pages& pages, std::string_view text, CallSite where) {
  const std::size_t p = FindPage(pages, text, where);
  // Must come before the next check: with p equal to pages.size(), p + 1 == pages.size() is false
  // and pages[p + 1] would read past the end.
  if (p >= pages.size()) return NotFound(text);
  if (p + 1 == pages.size()) {
    ADD_FAILURE_AT(where.file, where.line)
        << "no page follows the one that holds \"" << text << "\"; the pages:\n"
        << ListOfHeadings(pages);
    return "(no page after the one that holds \"" + std::string(text) + "\")";
  }
  return pages[p + 1];
}

Pages PagesFrom(const Pages& pages, std::string_view text, CallSite where) {
  const std::size_t p = FindPage(pages, text, where);
  // Without a match p is pages.size(), so the range and the result are empty. With five pages and
  // the text first on page 2, the result is pages 2, 3 and 4.
  return Pages(pages.begin() + static_cast<std::ptrdiff_t>(std::min(p, pages.size())), pages.end());
}

bool IsMenu(const std::string& page) { return page.find(kMenuPrompt) != std::string::npos; }

Pages OptionPages(const Pages& pages, std::string_view answer, CallSite where) {
  // The prompt in front and the line end behind pin the whole answer: "2" matches neither "12" nor
  // "21".
  const std::string answered = std::string(kMenuPrompt) + std::string(answer) + "\n";
  const auto menu = std::find_if(pages.begin(), pages.end(), [&](const std::string& page) {
    // The answer must be the last thing on the page, so a menu page that goes on writing after the
    // echoed answer is passed over.
    return IsMenu(page) && page.ends_with(answered);
  });
  if (menu == pages.end()) {
    ADD_FAILURE_AT(where.file, where.line) << "no menu answered \"" << answer << "\"; the pages:\n"
                                           << ListOfHeadings(pages);
    return {};
  }
  // The search starts one past the answered menu, which would otherwise be found again. Two menus
  // in a row give an empty result without a failure.
  return Pages(menu + 1, std::find_if(menu + 1, pages.end(), IsMenu));
}

std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // Empty lines in between are kept and a final line end adds none: "a\n\nb\n" gives "a", "" and
  // "b". A carriage return before the line end stays in the line.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Headings(const Pages& pages) {
  std::vector<std::string> headings;
  for (const std::string& page : pages) {
    std::istringstream lines(page);
    std::string heading;
    for (std::string line; std::getline(lines, line);) {
      // Taken as unsigned char because std::isalnum is undefined for negative values, which bytes
      // above 127 have where char is signed.
      if (std::any_of(line.begin(), line.end(), [](unsigned char c) { return std::isalnum(c); })) {
        // The line holds a letter or a digit, so a non-blank is certain to be found and substr
        // gets a valid start.
        heading = line.substr(line.find_first_not_of(' '));
        break;
      }
    }
    // Pushed even when empty, so that headings[p] stays the heading of pages[p].
    headings.push_back(heading);
  }
  return headings;
}

::testing::AssertionResult SamePages(const Pages& shown, const Pages& expected) {
  // Contents are compared before counts, so a missing or extra page in the middle is reported at
  // the first page it displaces.
  const std::size_t common = std::min(shown.size(), expected.size());
  for (std::size_t p = 0; p < common; ++p) {
    if (shown[p] != expected[p]) {
      return ::testing::AssertionFailure() << "page " << p << " differs; shown:\n\"" << shown[p]
                                           << "\"\nexpected:\n\"" << expected[p] << "\"";
    }
  }
  if (shown.size() != expected.size()) {
    return ::testing::AssertionFailure()
           << shown.size() << " pages shown, " << expected.size() << " expected; the pages shown:\n"
           << ListOfHeadings(shown) << "the pages expected:\n"
           << ListOfHeadings(expected);
  }
  return ::testing::AssertionSuccess();
}
