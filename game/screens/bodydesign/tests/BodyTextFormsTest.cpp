// The text forms of stored bodies: material lists, pose weights and decal axes, as the
// database rows and the body files hold them.
#include <gtest/gtest.h>

#include "screens/bodydesign/BodyTextForms.h"

using namespace body;

TEST(BodyTextForms, MaterialListsByRowKind) {
    EXPECT_EQ(materialListText({{"Body", "CarBase_White1"}, {"Glass", "CarBase_Glass1"}}),
              "Body=CarBase_White1,Glass=CarBase_Glass1");
    const MaterialList twoItems = {{"Body", "Red"}, {"Metal", "Chrome"}};
    EXPECT_EQ(parseMaterialList("Body=Red,,Metal=Chrome=x,", LoneMaterial::WholeTextPaintsBody), twoItems);
    // A body row holding one plain material name paints "Body"; an accessory row ignores it.
    EXPECT_EQ(parseMaterialList("CarBase_White1", LoneMaterial::WholeTextPaintsBody),
              (MaterialList{{"Body", "CarBase_White1"}}));
    EXPECT_TRUE(parseMaterialList("CarBase_White1", LoneMaterial::Ignored).empty());
    EXPECT_TRUE(parseMaterialList("", LoneMaterial::WholeTextPaintsBody).empty());
    // Beside other items, the body designer paints "Body" with the whole text, the showroom
    // with the item alone.
    EXPECT_EQ(parseMaterialList("Glass=Tint,Red", LoneMaterial::WholeTextPaintsBody),
              (MaterialList{{"Glass", "Tint"}, {"Body", "Glass=Tint,Red"}}));
    EXPECT_EQ(parseMaterialList("Glass=Tint,Red", LoneMaterial::ItemPaintsBody),
              (MaterialList{{"Glass", "Tint"}, {"Body", "Red"}}));
}

TEST(BodyTextForms, PoseWeightsInBothNumberFormsReadAlike) {
    const PoseWeights poses = {{"A", 0.5f}, {"B", 1}};
    EXPECT_EQ(poseWeightText(poses, NumberForm::Fixed), "A@0.500000;B@1.000000;");
    EXPECT_EQ(poseWeightText(poses, NumberForm::Stream), "A@0.5;B@1;");
    EXPECT_EQ(parsePoseWeights("A@0.500000;B@1.000000;"), poses);
    EXPECT_EQ(parsePoseWeights("A@0.5;B@1;"), poses);
    EXPECT_EQ(poseWeightText({}, NumberForm::Fixed), "");
    // A weight missing takes the one before it; text that is no number weighs 0.
    EXPECT_EQ(parsePoseWeights("A@0.3;B;;C@x;D"), (PoseWeights{{"A", 0.3f}, {"B", 0.3f}, {"C", 0}, {"D", 0}}));
    EXPECT_EQ(parsePoseWeights("B;A@0.2"), (PoseWeights{{"B", 0}, {"A", 0.2f}}));
}

// Codes keep the axis and its sign; older files' codes read as they always did.
TEST(BodyTextForms, AxisCodesKeepTheSign) {
    const struct {
        Axis axis;
        int code;
    } rows[] = {{{0, 0, 1}, 1}, {{1, 0, 0}, 2}, {{0, 1, 0}, 0}, {{0, 0, -1}, -1}, {{-1, 0, 0}, -2}, {{0, -1, 0}, -3}};
    for (const auto& r : rows) {
        EXPECT_EQ(axisCode(r.axis), r.code);
        EXPECT_EQ(axisOfCode(static_cast<float>(r.code)), r.axis) << r.code;
        EXPECT_EQ(axisOfCodeText(std::to_string(r.code)), r.axis) << r.code;
    }
    EXPECT_EQ(axisCode({0.6f, 0.8f, 0}), 1);
    EXPECT_EQ(axisOfCode(7), (Axis{0, 0, 1}));
    EXPECT_EQ(axisOfCodeText("2.0"), (Axis{0, 0, 1}));
    EXPECT_EQ(axisOfCodeText("1"), (Axis{0, 0, 1}));
}
