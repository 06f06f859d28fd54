// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/text_excerpt.h"

#include <gtest/gtest.h>

namespace {

// Cut by characters, never inside one: 40 "ç" (two bytes each) are whole, 41 are cut to 40.
TEST(TextExcerpt, LongTextsAreCutAtACharacter) {
  const std::string forty(40, 'x');
  EXPECT_EQ(Excerpt(""), "");
  EXPECT_EQ(Excerpt(forty), forty);
  EXPECT_EQ(Excerpt(forty + "y"), forty + "...");
  EXPECT_EQ(Excerpt(std::string(1000000, 'x')), forty + "...");
  std::string cedillas;
  for (int k = 0; k < 40; ++k) cedillas += "\xC3\xA7";
  EXPECT_EQ(Excerpt(cedillas), cedillas);
  EXPECT_EQ(Excerpt(cedillas + "\xC3\xA7"), cedillas + "...");
}

}  // namespace
