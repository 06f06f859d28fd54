// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/standard_error.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <streambuf>

namespace {

// Standard error that takes nothing while it is broken (a full disk), then takes everything.
class FlakyError : public std::stringbuf {
 public:
  bool broken = true;

 protected:
  int_type overflow(int_type c) override {
    return broken ? traits_type::eof() : std::stringbuf::overflow(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    return broken ? 0 : std::stringbuf::xsputn(s, n);
  }
};

// A note said where nothing can be written is lost, without a throw, and the next one is said.
TEST(StandardError, AFailedWriteIsPassedOverAndTheNextLineIsSaid) {
  FlakyError error;
  std::streambuf* const standardError = std::cerr.rdbuf(&error);
  SayOnStandardError("lost\n");
  error.broken = false;
  SayOnStandardError("drenagem: said\n");
  std::cerr.rdbuf(standardError);
  EXPECT_EQ(error.str(), "drenagem: said\n");
}

}  // namespace
