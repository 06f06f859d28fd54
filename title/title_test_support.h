// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// For the tests of the title card: the two graphics outputs they draw on, and the card drawn
// once off screen.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/scripted_console.h"
#include "title/graphics.h"
#include "title/title_screen.h"

// An output that always opens and keeps the last screen it was asked to show, with a log of
// what happened to it ("open show close ").
struct RecordingOutput : GraphicsOutput {
  bool Open() override {
    log += "open ";
    return true;
  }
  void Show(const Framebuffer& frame) override {
    log += "show ";
    shown = frame;
  }
  void Close() override { log += "close "; }
  std::string log;
  std::optional<Framebuffer> shown;
};

// An output without a display: it never opens, and nothing may be shown on it.
struct NoDisplay : GraphicsOutput {
  bool Open() override { return false; }
  void Show(const Framebuffer&) override { ADD_FAILURE() << "shown without a display"; }
  void Close() override {}
};

// The title card on the 640 x 480 screen: opened, shown once and closed, the program not
// stopped.
inline Framebuffer DrawCard() {
  RecordingOutput output;
  GraphicsDisplay display(output);
  const ScriptedRun run =
      RunScripted("", [&](Console& console) { ShowTitleScreen(console, display); });
  EXPECT_FALSE(run.stop.has_value());
  EXPECT_EQ(output.log, "open show close ");
  return output.shown.value_or(Framebuffer());
}
