// input_random_test.cpp -- the key tables' refresh, Caps Lock, and the two random generators.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/enginecore.h"
#include "engine/inputstate.h"
#include "engine/keymap.h"
#include "engine/randomgenerator.h"
#include "support/enginefixture.h"

namespace {

// Every key name a runner script may use, with its DirectInput scan code.
TEST(KeyNames, EveryScriptNameGivesItsScanCode) {
  // The codes are not one unbroken run, so they can't be derived from position: CAPITAL at 0x3A is
  // followed by NUMPAD7 at 0x47. From RCONTROL on, each code is another key's code with 0x80
  // added, such as LCONTROL 0x1D and RCONTROL 0x9D, or NUMPAD8 0x48 and UP 0xC8. A lookup that
  // drops the high bit would mix up those pairs.
  const struct { const char* name; int code; } keys[] = {
      {"ESCAPE", 0x01}, {"1", 0x02}, {"2", 0x03}, {"3", 0x04}, {"4", 0x05}, {"5", 0x06}, {"6", 0x07},
      {"7", 0x08}, {"8", 0x09}, {"9", 0x0A}, {"0", 0x0B}, {"MINUS", 0x0C}, {"EQUALS", 0x0D}, {"BACK", 0x0E},
      {"TAB", 0x0F}, {"Q", 0x10}, {"W", 0x11}, {"E", 0x12}, {"R", 0x13}, {"T", 0x14}, {"Y", 0x15},
      {"U", 0x16}, {"I", 0x17}, {"O", 0x18}, {"P", 0x19}, {"LBRACKET", 0x1A}, {"RBRACKET", 0x1B},
      {"RETURN", 0x1C}, {"LCONTROL", 0x1D}, {"A", 0x1E}, {"S", 0x1F}, {"D", 0x20}, {"F", 0x21}, {"G", 0x22},
      {"H", 0x23}, {"J", 0x24}, {"K", 0x25}, {"L", 0x26}, {"SEMICOLON", 0x27}, {"APOSTROPHE", 0x28},
      {"GRAVE", 0x29}, {"LSHIFT", 0x2A}, {"BACKSLASH", 0x2B}, {"Z", 0x2C}, {"X", 0x2D}, {"C", 0x2E},
      {"V", 0x2F}, {"B", 0x30}, {"N", 0x31}, {"M", 0x32}, {"COMMA", 0x33}, {"PERIOD", 0x34}, {"SLASH", 0x35},
      {"RSHIFT", 0x36}, {"MULTIPLY", 0x37}, {"LMENU", 0x38}, {"SPACE", 0x39}, {"CAPITAL", 0x3A},
      {"NUMPAD7", 0x47}, {"NUMPAD8", 0x48}, {"NUMPAD9", 0x49}, {"SUBTRACT", 0x4A}, {"NUMPAD4", 0x4B},
      {"NUMPAD5", 0x4C}, {"NUMPAD6", 0x4D}, {"ADD", 0x4E}, {"NUMPAD1", 0x4F}, {"NUMPAD2", 0x50},
      {"NUMPAD3", 0x51}, {"NUMPAD0", 0x52}, {"DECIMAL", 0x53}, {"RCONTROL", 0x9D}, {"RMENU", 0xB8},
      {"HOME", 0xC7}, {"UP", 0xC8}, {"PRIOR", 0xC9}, {"LEFT", 0xCB}, {"RIGHT", 0xCD}, {"END", 0xCF},
      {"DOWN", 0xD0}, {"NEXT", 0xD1}, {"INSERT", 0xD2}, {"DELETE", 0xD3},
  };
  for (const auto& key : keys) EXPECT_EQ(keymap::FromName(key.name), key.code) << key.name;
  // Names match exactly: lower case, a DIK_ prefix, a trailing space or an extra digit after
  // NUMPAD1 each give -1 rather than the nearest key.
  for (const char* unknown : {"", "space", "DIK_SPACE", "SPACE ", "NUMPAD10"}) {
    EXPECT_EQ(keymap::FromName(unknown), -1) << unknown;
  }
}

TEST(InputRefresh, HeldKeyIsPressedInExactlyOneStep) {
  GameXEngine engine;
  InputState input;
  std::vector<bool> pressed, held;
  for (int step = 0; step < 50; ++step) {
    // Keys change before Refresh, so a change counts in the same step. The release at 40 must be
    // seen by a refresh before the press at 45 can count as a new one.
    if (step == 3) input.SetKey(DIK_SPACE, true);
    if (step == 40) input.SetKey(DIK_SPACE, false);
    if (step == 45) input.SetKey(DIK_SPACE, true);
    input.Refresh(engine);
    pressed.push_back(engine.keyPressed[DIK_SPACE] & 0x80);
    held.push_back(engine.keyHeld[DIK_SPACE] & 0x80);
  }
  for (int step = 0; step < 50; ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(pressed[step], step == 3 || step == 45);
    EXPECT_EQ(held[step], (step >= 3 && step < 40) || step >= 45);
  }
}

// Refresh compares the key's state now with the state at the last refresh. A release undone before
// the next refresh leaves no trace, so the key stays held and no second press is reported.
TEST(InputRefresh, UpAndDownBetweenRefreshesIsOneLongPress) {
  GameXEngine engine;
  InputState input;
  input.SetKey(DIK_RETURN, true);
  input.Refresh(engine);
  EXPECT_TRUE(engine.keyPressed[DIK_RETURN] & 0x80);
  input.SetKey(DIK_RETURN, false);
  input.SetKey(DIK_RETURN, true);
  input.Refresh(engine);
  EXPECT_FALSE(engine.keyPressed[DIK_RETURN] & 0x80);
  EXPECT_TRUE(engine.keyHeld[DIK_RETURN] & 0x80);
}

// A click has no release to wait for: it is stored until a refresh hands it over, and that refresh
// uses it up, so the second one reports 0.
TEST(InputRefresh, ClickCountsInTheNextStepOnly) {
  GameXEngine engine;
  InputState input;
  input.SetMouse(123, 456);
  input.Click(1);
  input.Refresh(engine);
  EXPECT_EQ(engine.mousePressed[0], 0);
  EXPECT_EQ(engine.mousePressed[1], 0x80);
  EXPECT_EQ(engine.mouseX, 123);
  EXPECT_EQ(engine.mouseY, 456);
  input.Refresh(engine);
  EXPECT_EQ(engine.mousePressed[1], 0);
}

TEST(RandomGenerator, StaysInRangeAndCoversIt) {
  RandomGenerator r(1);
  struct Case { int lo, hi; } cases[] = {{0, 0}, {0, 1}, {-5, 5}, {10, 13}, {-32768, 32767}};
  for (const Case& c : cases) {
    // One slot per value, at most 16. The range -5 to 5 gets 11 slots, while the 65536 values of
    // the widest range are only checked for their bounds, as 2000 draws could not reach them all.
    std::vector<int> seen(static_cast<size_t>(c.hi - c.lo + 1 > 16 ? 16 : c.hi - c.lo + 1));
    for (int i = 0; i < 2000; ++i) {
      const int v = r.InRange(c.lo, c.hi);
      ASSERT_GE(v, c.lo);
      ASSERT_LE(v, c.hi);
      if (v - c.lo < static_cast<int>(seen.size())) seen[v - c.lo] = 1;
    }
    if (c.hi - c.lo < 16) {
      for (int s : seen) EXPECT_TRUE(s) << c.lo << ".." << c.hi;
    }
  }
}

// Equal seeds keep a and b in step as long as InRange takes exactly one draw per call. The span of
// -3 to 9 is 13, so a draw of 20 gives -3 + 7 = 4.
TEST(RandomGenerator, IsLoPlusFifteenBitValueModSpan) {
  RandomGenerator a(7), b(7);
  for (int i = 0; i < 100; ++i) {
    const int r = a.Next15();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, 32767);
    EXPECT_EQ(b.InRange(-3, 9), -3 + r % 13);
  }
}

// Ends far outside 16 bits: neither the span nor the sum may overflow or divide by zero.
TEST(RandomGenerator, WidestRangesStayInRange) {
  RandomGenerator r(5);
  // The full int range has 2^32 values, a span that wraps to 0 in 32 bits, and the next two have
  // 2^31 + 1, more than an int holds. The last has a span of only 2 but ends at INT_MAX, where the
  // sum has no room to spare.
  const struct { int lo, hi; } cases[] = {{INT_MIN, INT_MAX}, {INT_MIN, 0}, {-1, INT_MAX}, {INT_MAX - 1, INT_MAX}};
  for (const auto& c : cases) {
    for (int i = 0; i < 100; ++i) {
      const int v = r.InRange(c.lo, c.hi);
      ASSERT_GE(v, c.lo);
      ASSERT_LE(v, c.hi);
    }
  }
  // A span above 32767 leaves the 15-bit draw unchanged by the modulo, so wide ranges only give
  // values from their lowest 32768.
  EXPECT_EQ(RandomGenerator(9).InRange(INT_MIN, INT_MAX), INT_MIN + RandomGenerator(9).Next15());
}

// An empty range still uses up one draw per call, hence the two draws skipped on b before the
// sequences are compared.
TEST(RandomGenerator, EmptyRangeGivesLoAndKeepsTheSequence) {
  RandomGenerator a(3), b(3);
  EXPECT_EQ(a.InRange(5, 4), 5);
  EXPECT_EQ(a.InRange(5, 2), 5);
  b.Next15();
  b.Next15();
  EXPECT_EQ(a.Next15(), b.Next15());
}

using EngineRandom = EngineTest;

TEST_F(EngineRandom, DrawingPhaseCallsNeverChangeTheRunSequence) {
  std::vector<int> plain;
  for (int i = 0; i < 10; ++i) plain.push_back(GameX.GetRandomInt(0, 1000));
  // A restart puts the run sequence back at its beginning, so both lists start from the same
  // state. If the seven drawing-phase calls took from that sequence, the lists would part at the
  // second value.
  gamex::HostStop();
  gamex::HostOptions options;
  ASSERT_TRUE(gamex::HostStart(options));
  std::vector<int> interleaved;
  for (int i = 0; i < 10; ++i) {
    interleaved.push_back(GameX.GetRandomInt(0, 1000));
    InDrawingPhase([] {
      for (int k = 0; k < 7; ++k) GameX.GetRandomInt(0, 1000);
    });
  }
  EXPECT_EQ(plain, interleaved);
}

TEST_F(EngineRandom, EveryRunRepeatsTheSameSequence) {
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(GameX.GetRandomInt(-100, 100));
  gamex::HostStop();
  gamex::HostOptions options;
  ASSERT_TRUE(gamex::HostStart(options));
  std::vector<int> second;
  for (int i = 0; i < 20; ++i) second.push_back(GameX.GetRandomInt(-100, 100));
  EXPECT_EQ(first, second);
}

using EngineInput = EngineTest;

// The low bit is the lock's toggle and 0x8000 means the key is down. They are set separately:
// turning the lock on does not press the key.
TEST_F(EngineInput, CapsLockStateAndKeyBits) {
  EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 0);
  gamex::HostSetCapsLock(true);
  EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);
  EXPECT_EQ(GetKeyState(VK_CAPITAL) & 0x8000, 0);
  gamex::HostSetKey(DIK_CAPITAL, true);
  EXPECT_NE(GetKeyState(VK_CAPITAL) & 0x8000, 0);
  EXPECT_EQ(GetKeyState(0x41), 0);
}

TEST_F(EngineInput, MouseNeverLeavesTheView) {
  const struct { int x, y, seenX, seenY; } cases[] = {
      {-5, 99999, 0, 599}, {800, 600, 799, 599}, {INT_MAX, INT_MIN, 799, 0}, {799, 0, 799, 0}};
  // Both routes must clamp to 0..799 and 0..599: SetMousePosition shows at once, while a host
  // position reaches the engine only through Refresh.
  for (const auto& c : cases) {
    GameX.SetMousePosition(c.x, c.y);
    EXPECT_EQ(GameX.mouseX, c.seenX) << c.x;
    EXPECT_EQ(GameX.mouseY, c.seenY) << c.y;
    gamex::HostSetMouse(c.x, c.y);
    GameX.Core().input.Refresh(GameX);
    EXPECT_EQ(GameX.mouseX, c.seenX) << c.x;
    EXPECT_EQ(GameX.mouseY, c.seenY) << c.y;
  }
}

TEST_F(EngineInput, SetMousePositionIsSeenAtOnceAndStays) {
  GameX.SetMousePosition(250, 175);
  EXPECT_EQ(GameX.mouseX, 250);
  EXPECT_EQ(GameX.mouseY, 175);
  // Refresh overwrites mouseX and mouseY from the input state, so the position must have been
  // stored there too, or the cursor would jump back here.
  GameX.Core().input.Refresh(GameX);
  EXPECT_EQ(GameX.mouseX, 250);
  EXPECT_EQ(GameX.mouseY, 175);
  EXPECT_EQ(GameX.clientWidth, 800);
  EXPECT_EQ(GameX.clientHeight, 600);
}

}  // namespace
