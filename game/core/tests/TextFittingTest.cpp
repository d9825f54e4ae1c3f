#include <gtest/gtest.h>

#include "core/TextFitting.h"

namespace {

// A widget whose text is 10 units wide per point of font size ("F.12" is 12 points).
class FakeWidget : public FitWidget {
public:
    FakeWidget(std::string cls, float width, int fontSize, std::string text = "Hello")
        : cls_(std::move(cls)), width_(width), size_(fontSize), text_(std::move(text)) {}
    std::string className() const override { return cls_; }
    std::string name() const override { return "Button_Test"; }
    std::string skinType() const override { return skin; }
    float width() const override { return width_; }
    float height() const override { return 20; }
    std::string text() const override { return text_; }
    float textWidth() const override { return 10.0f * size_; }
    float textHeight() const override { return 30; }
    void setTextFont(const std::string& font) override { size_ = std::stoi(font.substr(2)); }
    void setTextFontColour(const std::string& font, float r, float, float, float) override {
        setTextFont(font);
        magenta = r == 1;
    }
    std::vector<FitWidget*> children() const override { return kids; }

    std::string skin = "default";
    bool magenta = false;
    std::vector<FitWidget*> kids;
    int size() const { return size_; }

private:
    std::string cls_;
    float width_;
    int size_;
    std::string text_;
};

TextFitState state() {
    TextFitState s;
    s.normalFont = [](int size) { return "F." + std::to_string(size); };
    return s;
}

}  // namespace

TEST(TextFitting, ShrinksStepByStepAndReportsATextOnce) {
    TextFitState s = state();
    FakeWidget b("Button", 104, 14);  // fits at 10 (100 <= 100), not at 12
    fitTextToWidget(s, &b);
    EXPECT_EQ(b.size(), 10);
    ASSERT_EQ(s.fontResizeList.size(), 2u);
    EXPECT_NE(s.fontResizeList.front().find("attempt 0"), std::string::npos);
    EXPECT_NE(s.fontResizeList.back().find("attempt 1"), std::string::npos);

    FakeWidget again("Button", 104, 14);
    fitTextToWidget(s, &again);
    EXPECT_EQ(again.size(), 10);
    EXPECT_EQ(s.fontResizeList.size(), 2u);
}

TEST(TextFitting, SkinAndClassRules) {
    TextFitState s = state();
    FakeWidget plain("Button", 100, 10);
    plain.skin = "other";
    fitTextToWidget(s, &plain);  // 100 wide text in a 100 wide button of another skin fits
    EXPECT_EQ(plain.size(), 10);

    FakeWidget tall("Label", 50, 12);  // too wide but labels must also be too tall
    class Short : public FakeWidget {
        using FakeWidget::FakeWidget;
        float textHeight() const override { return 5; }
    } shortLabel("Label", 50, 12);
    fitTextToWidget(s, &shortLabel);
    EXPECT_EQ(shortLabel.size(), 12);
    fitTextToWidget(s, &tall);
    EXPECT_EQ(tall.size(), 10);

    FakeWidget child("Button", 50, 14, "Child");
    FakeWidget window("Window", 500, 12);
    window.kids = {&child};
    fitTextToWidget(s, &window);
    EXPECT_EQ(child.size(), 10);
}

TEST(TextFitting, SwitchShrinksToEightInMagenta) {
    TextFitState s = state();
    s.textFitSwitch = true;
    FakeWidget b("Button", 30, 14);
    fitTextToWidget(s, &b);
    EXPECT_EQ(b.size(), 8);
    EXPECT_TRUE(b.magenta);
    EXPECT_NE(s.fontResizeList.back().find("attempt 2"), std::string::npos);
    EXPECT_EQ(s.fontResizeList.size(), 3u);
}

// Without the switch a text still too wide at 10 keeps 10; the shrinking ends after step 2 with one
// report per step, attempts 0, 1 and 2.
TEST(TextFitting, ATextThatNeverFitsStopsAfterTheThirdStep) {
    TextFitState s = state();
    FakeWidget b("Button", 30, 14);
    fitTextToWidget(s, &b);
    EXPECT_EQ(b.size(), 10);
    EXPECT_FALSE(b.magenta);
    ASSERT_EQ(s.fontResizeList.size(), 3u);
    int i = 0;
    for (const std::string& report : s.fontResizeList)
        EXPECT_NE(report.find("attempt " + std::to_string(i++)), std::string::npos) << i;
}

TEST(TextFitting, PaddingAndScrollShares) {
    auto measure = [](const std::string& t) { return 5.0f * t.size(); };
    EXPECT_EQ(paddingSpaces("abc", 10, measure), 7);
    EXPECT_EQ(paddingSpaces("abc", 1, measure), 0);
    // Each width is cut to whole pixels before the division: with an advance of 7.9 the field
    // is 79, "Off" 23 and "A" 7, so (79 - 23) / 7 = 8 blanks, not the 7 that counting gives.
    EXPECT_EQ(paddingSpaces("Off", 10, [](const std::string& t) { return 7.9f * t.size(); }), 8);
    // A font that measures its glyph as 0 wide pads nothing rather than dividing by it.
    EXPECT_EQ(paddingSpaces("abc", 10, [](const std::string& t) { return t == "A" ? 0.0f : 5.0f * t.size(); }), 0);
    EXPECT_FLOAT_EQ(scrollButtonShare(17, 5), 0.5f);
    EXPECT_FLOAT_EQ(scrollButtonShare(17, 0), 0.5f);
    EXPECT_FLOAT_EQ(scrollButtonShare(17, 40), 17.0f / 40.0f);
    EXPECT_FLOAT_EQ(scrollButtonShare(0, 0), 1.0f);
}

// A label's room in height is trunc(20 x 1.052) = 21 less its margin of 2, so 19: a text of 20 units is
// too tall (and too wide) and shrinks, one of 19 fits. A list item keeps the whole 21. In width a label of
// 122 has room for 120, so a 12-point text (120 units) that is also too tall fits; one of 121 does not.
TEST(TextFitting, ALabelIsTooTallAboveItsHeightBy1052LessItsMargin) {
    class Tall : public FakeWidget {
    public:
        Tall(std::string cls, float height, float width) : FakeWidget(std::move(cls), width, 12), height_(height) {}
        float textHeight() const override { return height_; }

    private:
        float height_;
    };
    const struct {
        const char* cls;
        float textHeight, width;
        int size;
    } rows[] = {{"Label", 19, 50, 12},        {"Label", 20, 50, 10},        {"ListTextItem", 21, 50, 12},
                {"ListTextItem", 22, 50, 10}, {"Label", 30, 122, 12},       {"Label", 30, 121, 10}};
    for (const auto& row : rows) {
        TextFitState s = state();
        Tall w(row.cls, row.textHeight, row.width);
        fitTextToWidget(s, &w);
        EXPECT_EQ(w.size(), row.size) << row.cls << " " << row.textHeight << " in " << row.width;
    }
}
