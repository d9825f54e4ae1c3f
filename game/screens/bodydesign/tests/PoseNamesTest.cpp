// Shape names of body meshes: copies per sub-mesh, the studio's stretches, the parts of a
// name, and the panel's sections, components and labels.
#include <gtest/gtest.h>

#include "screens/bodydesign/PoseNames.h"

using namespace body;

TEST(PoseNames, OneShapePerPoseNotPerSubMesh) {
    const std::vector<PoseEntry> perSubMesh = {{"Front_Hood_Length", 1}, {"Front_Hood_Length", 2},
                                               {"Front_Hood_Length", 3}, {"Rear_Deck_Height", 1},
                                               {"Rear_Deck_Height", 2}, {"Rear_Deck_Height", 3}};
    EXPECT_EQ(shapePoseNames(perSubMesh, 3, false), (std::vector<std::string>{"Front_Hood_Length", "Rear_Deck_Height"}));
    const std::vector<PoseEntry> shared = {{"Entire Body_Complete_Height", 0}, {"Cabin_Roof_Height", 0},
                                           {"Entire Body_Complete_Width", 0}, {"Entire Body_Complete_Length", 0}};
    EXPECT_EQ(shapePoseNames(shared, 9, false).size(), 4u);
    EXPECT_EQ(shapePoseNames(shared, 9, true),
              (std::vector<std::string>{"Entire Body_Complete_Height", "Cabin_Roof_Height"}));
    // A stretch on the first of two sub-meshes alone: left out, it is passed over by itself;
    // listed, it takes the pose after it for its copy.
    const std::vector<PoseEntry> stretchFirst = {{"Entire Body_Complete_Width", 1}, {"Cabin_Roof_Height", 2},
                                                 {"Front_Hood_Length", 1}, {"Front_Hood_Length", 2}};
    EXPECT_EQ(shapePoseNames(stretchFirst, 2, true), (std::vector<std::string>{"Cabin_Roof_Height", "Front_Hood_Length"}));
    EXPECT_EQ(shapePoseNames(stretchFirst, 2, false),
              (std::vector<std::string>{"Entire Body_Complete_Width", "Front_Hood_Length"}));
}

TEST(PoseNames, QuotesKeepTheirUnderscores) {
    EXPECT_EQ(splitPoseName("Entire Body_Complete_Length"),
              (std::vector<std::string>{"Entire Body", "Complete", "Length"}));
    EXPECT_EQ(splitPoseName("Front_\"Nose_Cone\"_Drop"), (std::vector<std::string>{"Front", "\"Nose_Cone\"", "Drop"}));
}

TEST(PoseNames, SectionsComponentsAndLabelsInPoseOrder) {
    PoseTokens t;
    t.assign({"Front_Hood_Length", "Cabin_Roof_Height", "Front_Hood_Height", "Front_Nose_Taper", "Odd_Name"});
    EXPECT_EQ(t.sections(), (std::vector<std::string>{"Front", "Cabin"}));
    EXPECT_EQ(t.components("Front"), (std::vector<std::string>{"Hood", "Nose"}));
    EXPECT_EQ(t.labels("Front", "Hood"), (std::vector<std::string>{"Length", "Height"}));
    EXPECT_EQ(t.tokens().size(), 4u * 4 + 3);
}
