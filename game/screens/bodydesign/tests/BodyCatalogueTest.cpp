// The stand-alone designer's catalogue from a small components file.
#include <gtest/gtest.h>

#include "screens/bodydesign/BodyCatalogue.h"

using namespace body;

// The text holds one incomplete element among the models, "No model" without a model, and one
// among the accessories, "Half" without a height. The counts below hold only if both are passed
// over while their neighbours are still read.
TEST(BodyCatalogue, ReadsModelsAccessoriesAndTypesSkippingIncompleteElements) {
    const std::string text = R"(<Components>
  <CarModels>
    <car name="Sedan Mk1" type="Sedan" model="a.mesh" year="1900" localDesc="0"/>
    <car name="Sedan Mk2" type="Sedan" model="b.mesh" year="1930" localDesc="0"/>
    <car name="Local" type="12" model="c.mesh" year="1940" localDesc="1"/>
    <car name="No model" type="Sedan" year="1940" localDesc="0"/>
  </CarModels>
  <AccessoriesModels>
    <access name="Lamp" type="Lighting" model="l.mesh" year="1935" image="l.dds" localDesc="0" autoMirror="1" autoPaint="0"/>
    <access name="Badge" type="Decals" model="decal_b" year="1900" image="b.dds" width="20" height="25" localDesc="0" autoMirror="0" autoPaint="0"/>
    <access name="Half" type="Decals" model="decal_h" year="1900" image="h.dds" width="20" localDesc="0" autoMirror="0" autoPaint="0"/>
  </AccessoriesModels>
  <NewCarType>
    <car type="Sedan" localName="0"/>
    <car type="7" localName="1"/>
  </NewCarType>
</Components>)";
    BodyCatalogue c;
    // The function given here stands in for the word list: a type marked as local is a number that
    // it turns into a word, so "12" becomes "word12".
    ASSERT_TRUE(readBodyCatalogue(text, [](int id) { return "word" + std::to_string(id); }, c));
    ASSERT_EQ(c.bodyModels.count("Sedan"), 2u);
    EXPECT_EQ(c.bodyModels.find("Sedan")->second.displayName, "1900 Sedan Mk1");
    EXPECT_EQ(c.bodyModels.count("word12"), 1u);
    // Models and accessories are looked up by year and name joined with a space, not by the bare
    // name.
    EXPECT_EQ(c.bodyModel("1930 Sedan Mk2")->model, "b.mesh");
    EXPECT_EQ(c.accessories.size(), 2u);
    const CatalogueAccessory* lamp = c.accessory("1935 Lamp");
    ASSERT_TRUE(lamp);
    // The lamp gives no width and is kept with 0, whereas the decal "Half" is dropped for its
    // missing height.
    EXPECT_EQ(lamp->width, 0);
    EXPECT_TRUE(lamp->autoMirror);
    EXPECT_EQ(c.accessory("1900 Badge")->height, 25);
    // Comparing whole vectors also checks that the types keep the file's order.
    EXPECT_EQ(c.vehicleTypes, (std::vector<std::string>{"Sedan", "word7"}));
    // Reading twice gives no duplicates; a text that does not parse gives nothing.
    ASSERT_TRUE(readBodyCatalogue(text, [](int) { return std::string(); }, c));
    EXPECT_EQ(c.accessories.size(), 2u);
    // c is still filled from the read before, so the empty models afterwards show that a failed
    // read clears the old content.
    EXPECT_FALSE(readBodyCatalogue("<Components><CarModels>", [](int) { return std::string(); }, c));
    EXPECT_TRUE(c.bodyModels.empty());
}
