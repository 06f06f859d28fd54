// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the screens of a run by their text, not by their place: a test names the screen it
// checks, so that a screen added before it does not move it. Pages are the texts between two
// clears (ProgramRun::Pages, ScriptedRun::Pages). A page looked for and not found fails the test
// at the line that looked for it, with the headings of all the pages.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using Pages = std::vector<std::string>;

// The place of the test that called a finder, where a failure is reported. It takes the
// compilers' __builtin_FILE and __builtin_LINE as default arguments (where the finder that has
// it is called), as std::source_location would: clang 14 with libstdc++ has no
// std::source_location.
struct CallSite {
  const char* file;
  int line;
  static constexpr CallSite Current(const char* file = __builtin_FILE(),
                                    int line = __builtin_LINE()) {
    return {file, line};
  }
};

// The first page that holds text; when none does, "(no page holds ...)".
std::string PageWith(const Pages& pages, std::string_view text,
                     CallSite where = CallSite::Current());

// The page right after the first page that holds text.
std::string PageAfter(const Pages& pages, std::string_view text,
                      CallSite where = CallSite::Current());

// The pages from the first that holds text to the last.
Pages PagesFrom(const Pages& pages, std::string_view text, CallSite where = CallSite::Current());

// Whether the page is the menu's screen (its prompt, "OPCAO: ").
bool IsMenu(const std::string& page);

// The screens of the option chosen by an answer at the menu: the pages after the first menu
// page answered so, up to the next menu page or the last page.
Pages OptionPages(const Pages& pages, std::string_view answer,
                  CallSite where = CallSite::Current());

// The lines of a text (a page, a report, a file of arguments), without their line ends; the
// last need not end.
std::vector<std::string> TextLines(const std::string& text);

// Each page's heading: its first line that holds a letter or a digit, without its leading
// blanks ("" for a page without one). The order of the screens, where a test checks it.
std::vector<std::string> Headings(const Pages& pages);

// Whether the pages shown are the pages expected, as many and each the same; a failure names
// the first that differs.
::testing::AssertionResult SamePages(const Pages& shown, const Pages& expected);
