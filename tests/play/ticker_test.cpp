// The scoreboard's message ticker: the intro lines, random messages, requests, its pace, and
// a whole message's 650 steps.
#include <vector>

#include "platform/font.h"
#include "render/primitives.h"
#include "render/site_address.h"
#include "render/ticker.h"
#include "render/ticker_messages.h"
#include "tests/play/play_setup.h"

namespace {

using play_test::PlayTest;
namespace vd = platform::virtual_desktop;

// Strips are compared pixel by pixel, so this must be the very colour in which the ticker renders
// its messages.
constexpr platform::Color kRed = platform::MakeColor(200, 0, 0);

// A message is recognised by its pixels: the ticker renders it into the strip in rows 25 to 39 of
// the digits picture, and the tests render the expected text the same way and compare the two.
class TickerTest : public PlayTest {
  protected:
    void SetUpTicker() {
        StartPlay();
        // A digits picture of our own, so that the strip exists whatever the artwork.
        platform::SelectBitmap(Surfaces.digitsDc, platform::CreateBitmap(500, 40));
        // Lets enough time pass that the first step is due, even when a test calls TickerStep
        // without moving the clock.
        vd::AdvanceClock(100);
    }
    // Row by row, 500 pixels to a row, so strip pixel (x, y) is at index (y - 25) * 500 + x.
    static std::vector<platform::Color> Strip() {
        std::vector<platform::Color> pixels;
        for (int y = 25; y < 40; ++y) {
            for (int x = 0; x < 500; ++x)
                pixels.push_back(platform::GetPixel(Surfaces.digitsDc, x, y));
        }
        return pixels;
    }
    // The strip as it looks with just this text rendered into it.
    static std::vector<platform::Color> StripWith(const std::string& text) {
        // The strip belongs to the running message, so it is saved here and restored below; a test
        // can call this in mid-message.
        const std::vector<platform::Color> saved = Strip();
        // Without a black ground the pixels of the running message would show around the new text.
        platform::FillRect(Surfaces.digitsDc, {0, 25, 500, 40}, platform::MakeColor(0, 0, 0));
        DrawTickerText(0, 0, kRed, text);
        std::vector<platform::Color> expected = Strip();
        // Put the strip back as it was.
        for (int y = 25; y < 40; ++y) {
            for (int x = 0; x < 500; ++x) {
                platform::SetPixel(Surfaces.digitsDc, x, y, saved[(y - 25) * 500 + x]);
            }
        }
        return expected;
    }
    // Moves the clock by exactly the 50 ms a step needs, so that no step is refused. The result is
    // 1 when the step ran.
    static int Step(int request = 0) {
        vd::AdvanceClock(50);
        return TickerStep(request);
    }
    // Runs the rest of the current message.
    static void FinishMessage() {
        while (Ticker.needMessage == 0) Step();
    }
};

TEST_F(TickerTest, WelcomeThenMenuHintThenRandomMessages) {
    SetUpTicker();
    ASSERT_EQ(Step(), 1);
    EXPECT_EQ(Strip(), StripWith(kTickerWelcome));
    FinishMessage();
    // A finished message only sets needMessage; the next step is the one that loads the following
    // text.
    Step();
    EXPECT_EQ(Strip(), StripWith(kTickerMenuHint));
    FinishMessage();
    Step();
    bool known = false;
    for (int n = 0; n <= 10; ++n) known = known || Strip() == StripWith(TickerMessageText(n));
    EXPECT_TRUE(known) << "the third message is one of the random ones";
}

TEST_F(TickerTest, WholeMessageTakesSixHundredFiftySteps) {
    SetUpTicker();
    int steps = 0;
    // The first step both loads the message and counts. The limit of 1000 makes a message that
    // never ends fail on the count instead of hanging the test.
    do {
        Step();
        ++steps;
        if (steps == 149) {
            EXPECT_EQ(Ticker.scrolling, 0);
        }
        // Scrolling starts with step 150, when the band is at full width; the 500 steps after it
        // match the strip's 500 columns.
        if (steps == 150) {
            EXPECT_EQ(Ticker.scrolling, 1);
        }
    } while (Ticker.needMessage == 0 && steps < 1000);
    EXPECT_EQ(steps, 650);
    // The end of a message leaves the band ready for the next one, one column wide and at the
    // start of the strip.
    EXPECT_EQ(Ticker.visibleWidth, 1);
    EXPECT_EQ(Ticker.sourceX, 0);
}

TEST_F(TickerTest, BandShowsTheStripFlushWithItsRightEdge) {
    SetUpTicker();
    for (int i = 0; i < 200; ++i) Step();  // grown to full width and scrolled 51 columns
    const int width = Ticker.visibleWidth;
    const int sourceX = Ticker.sourceX - 1;  // the step that drew advanced it afterwards
    ASSERT_EQ(width, 150);
    // At full width the band covers window columns 5 to 154, from row 55 down. With sourceX at 50,
    // for example, window pixel (12, 58) must equal strip pixel (57, 28).
    for (int i = 0; i < width; i += 7) {
        for (int r = 0; r < 14; r += 3) {
            ASSERT_EQ(vd::WindowPixel(Windows.net, 155 - width + i, 55 + r),
                      platform::GetPixel(Surfaces.digitsDc, sourceX + i, 25 + r));
        }
    }
}

TEST_F(TickerTest, StripColumnsPastItsEndShowBlack) {
    SetUpTicker();
    platform::FillRect(Surfaces.digitsDc, {0, 25, 500, 40}, kRed);
    // Set by hand to skip to the end of a message. needMessage must be 0, or the step would load a
    // new text over the red strip.
    Ticker.needMessage = 0;
    Ticker.visibleWidth = 150;
    Ticker.scrolling = 1;
    Ticker.sourceX = 450;
    Step();
    // Window column 5 + i shows strip column 450 + i: 460 is still red, while 510 lies past the
    // strip's 500 columns.
    EXPECT_EQ(vd::WindowPixel(Windows.net, 5 + 10, 60), kRed);
    EXPECT_EQ(vd::WindowPixel(Windows.net, 5 + 60, 60), platform::MakeColor(0, 0, 0));
}

TEST_F(TickerTest, RequestReplacesTheRunningMessageAndTheIntroGoesOnAfterIt) {
    SetUpTicker();
    for (int i = 0; i < 30; ++i) Step();
    ASSERT_EQ(Step(12), 1);
    EXPECT_EQ(Strip(), StripWith("- WOW!! NICE SHOT ...ALL NET"));
    // The request starts the band again at width 1, and the same step widens it to 2.
    EXPECT_EQ(Ticker.visibleWidth, 2);
    FinishMessage();
    Step();
    // The welcome counts as shown although it was cut off, so the menu hint is next.
    EXPECT_EQ(Strip(), StripWith(kTickerMenuHint));
}

TEST_F(TickerTest, StepsComeAtMostEveryFiftyMilliseconds) {
    SetUpTicker();
    ASSERT_EQ(TickerStep(0), 1);
    const TickerRecord before = Ticker;
    vd::AdvanceClock(20);
    EXPECT_EQ(TickerStep(12), 0) << "too early: the request is dropped";
    EXPECT_EQ(Ticker.visibleWidth, before.visibleWidth);
    // A refused call must not move the tick of the last step, or frequent calls would put off the
    // next step for ever. The 20 ms and the 30 ms below together make the 50 that are needed.
    EXPECT_EQ(Ticker.lastStepTick, before.lastStepTick);
    vd::AdvanceClock(30);
    EXPECT_EQ(TickerStep(0), 1);
}

// With 330 loads of 11 messages each should come up about 30 times; more than 10 is a loose bound,
// and the fixed seed makes every run the same.
TEST_F(TickerTest, RandomMessagesAreEquallyLikely) {
    SetUpTicker();
    SeedRandom(99);
    std::vector<int> seen(11, 0);
    std::vector<std::vector<platform::Color>> strips;
    for (int n = 0; n <= 10; ++n) strips.push_back(StripWith(TickerMessageText(n)));
    for (int i = 0; i < 330; ++i) {
        platform::FillRect(Surfaces.digitsDc, {0, 25, 500, 40}, platform::MakeColor(0, 0, 0));
        LoadTickerMessage(0);
        const auto strip = Strip();
        for (int n = 0; n <= 10; ++n) seen[n] += strip == strips[n] ? 1 : 0;
    }
    for (int n = 0; n <= 10; ++n) EXPECT_GT(seen[n], 10) << "message " << n;
}

// Messages 3, 4 and 6 are left out here because they contain the site's name; the test after this
// one covers them.
TEST(TickerMessagesTest, EveryFixedMessageReadsAsTheGameHasIt) {
    const struct {
        int number;
        const char* text;
    } messages[] = {
        {0, "To activate the menu, right click on the net or ball"},
        {1, "You can change Wind and Gravity in the menus: GAME -> CUSTOMIZE"},
        {2, "There are two theories to arguing with women. Neither one works."},
        {5, "High Scores are recorded for STANDARD games only"},
        {7, "No one ever says ''It's only a game'' when their team is winning."},
        {8, "I used to have a handle on life... but it broke."},
        {9, "Therapy is expensive, poppin' bubble wrap is cheap! You choose."},
        {10, "To improve your shot try cleaning your mouse and mouse pad."},
        {12, "- WOW!! NICE SHOT ...ALL NET"},
        {13, "Hey you're only one away from tieing high score... Nervous?"},
    };
    for (const auto& m : messages) EXPECT_EQ(TickerMessageText(m.number), m.text) << m.number;
    EXPECT_STREQ(kTickerWelcome, "Welcome to Tossaroo by MARBECK Inc.");
    EXPECT_STREQ(kTickerMenuHint, "To activate the menu, right click on the BALL or NET");
    EXPECT_EQ(TickerMessageText(11), "") << "no message 11";
}

TEST_F(TickerTest, SiteMessagesFitTheStripAndNameTheSite) {
    SetUpTicker();
    // The width depends on the font selected into the surface, so the ticker's font has to be in
    // place before measuring.
    platform::SelectFont(Surfaces.digitsDc, Surfaces.fontTicker);
    for (int n : {3, 4, 6}) {
        const std::string text = TickerMessageText(n);
        EXPECT_NE(text.find(SiteHostName()), std::string::npos) << n;
        EXPECT_LE(platform::TextWidth(Surfaces.digitsDc, text), 500) << text;
    }
}

}  // namespace
