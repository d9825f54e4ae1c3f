/*
 * Supplies four fixed, ordered lists of material names. The paint list is computed by crossing a
 * colour table with nine levels, while the glass, interior and metal lists are written out by
 * hand. Each call builds a new vector and no state is kept, so the functions can be called in any
 * order. Nothing here checks that a material of a given name exists.
 */
#include "render/CarMaterials.h"

namespace {

// Table order is the order within each level of the paint list, so inserting or moving a colour
// shifts positions at every level. getPaintMaterials also compares against the exact spelling
// "White"; renaming it here would give white the numeric suffixes.
const char* const kColours[] = {
    "White", "Yellow", "YellowOrange", "OrangeYellow", "Orange", "OrangeRed", "RedOrange", "Red",
    "LightRed", "LighterRed", "LightestRed", "RedPink", "PinkRed", "Pink", "PinkPurple", "PurplePink",
    "Purple", "PurpleBlue", "BluePurple", "DarkestBlue", "DarkerBlue", "DarkBlue", "Blue", "LightBlue",
    "LighterBlue", "LightestBlue", "LightTeal", "Teal", "TealGreen", "GreenTeal", "DarkGreen", "Green",
    "LightGreen", "Lime", "LimeYellow", "YellowLime"};

// White's shades are named by brightness rather than by level.
const char* const kWhiteShades[] = {"0p5", "1", "1p5", "2", "2p5", "3", "4", "5"};

}  // namespace

// Returns 9 x 36 = 324 names grouped by level, at position level * 36 + colour index: 0 is
// CarBase_White, 36 is CarBase_White0p5 and 37 is CarBase_Yellow1.
std::vector<std::string> getPaintMaterials() {
    std::vector<std::string> names;
    for (int level = 0; level <= 8; ++level)
        for (const char* colour : kColours) {
            std::string name = std::string("CarBase_") + colour;
            // Level 0 is the bare colour name. From there level - 1 indexes the eight white
            // shades, so the loop's upper bound and that table's length must change together.
            // Level 2 gives CarBase_White1 for white but CarBase_Yellow2 for yellow.
            if (level > 0) name += std::string(colour) == "White" ? kWhiteShades[level - 1] : std::to_string(level);
            names.push_back(name);
        }
    return names;
}

std::vector<std::string> getGlassMaterials() {
    return {"CarBase_Glass1", "CarBase_Glass2", "CarBase_Glass3", "CarBase_GlassGreenBlue",
            "CarBase_GlassTinted", "CarBase_GlassTwoTone", "CarBase_GlassGreyishDotted",
            "CarBase_GlassReallyTeal", "CarBase_GlassLightBlue", "CarBase_GlassVeryBlue",
            "CarBase_GlassBlastedFrost"};
}

// The list runs alphabetically, ignoring case, which puts the CarPaint_ names between the brown
// and the chocolate fabrics.
std::vector<std::string> getInteriorMaterials() {
    return {"beige-fabric-texture", "beige-knit-fabric-with-diamond-pattern-texture",
            "black-and-white-upholstery-fabric-close-up-texture", "black-fabric-texture",
            "black-knit-fabric-with-diamond-pattern-texture", "blue-fabric-texture",
            "brown-and-white-upholstery-fabric-close-up-texture", "brown-fabric-texture",
            "brown-knit-fabric-with-diamond-pattern-texture", "brown-upholstery-fabric-close-up-texture",
            "CarPaint_LeatherBeige", "CarPaint_LeatherBlack2", "CarPaint_LeatherBrown", "CarPaint_LeatherMaroon",
            "CarPaint_LeatherOlive", "CarPaint_LeatherPeach", "CarPaint_LeatherPurple", "CarPaint_LeatherRed",
            "CarPaint_LeatherTan", "CarPaint_LeatherTeal", "CarPaint_LeatherWhite", "CarPaint_PlasticBlack",
            "CarPaint_PlasticBlue", "CarPaint_PlasticBrightYellow", "CarPaint_PlasticBrown",
            "CarPaint_PlasticDarkRed", "CarPaint_PlasticGreen", "CarPaint_PlasticGrey", "CarPaint_PlasticOlive",
            "CarPaint_PlasticOliveGreen", "CarPaint_PlasticPink", "CarPaint_PlasticRed",
            "CarPaint_PlasticRedBrown", "CarPaint_PlasticTan", "CarPaint_PlasticTanWhite",
            "CarPaint_PlasticWhite", "CarPaint_PlasticYellow",
            "chocolate-brown-knit-fabric-with-diamond-pattern-texture", "dark-brown-fabric-texture",
            "dark-brown-upholstery-fabric-close-up-texture", "gold-fabric-texture",
            "golden-yellow-upholstery-fabric-close-up-texture", "gray-fabric-texture",
            "gray-knit-fabric-with-diamond-pattern-texture", "gray-upholstery-fabric-close-up-texture",
            "khaki-knit-fabric-with-diamond-pattern-texture",
            "light-orange-knit-fabric-with-diamond-pattern-texture", "maroon-fabric-texture",
            "olive-green-fabric-texture", "olive-green-knit-fabric-with-diamond-pattern-texture",
            "olive-green-upholstery-fabric-close-up-texture", "peach-colored-fabric-texture",
            "red-knit-fabric-with-diamond-pattern-texture", "rust-orange-upholstery-fabric-close-up-texture",
            "sage-green-upholstery-fabric-close-up-texture", "tan-fabric-texture",
            "teal-green-upholstery-fabric-close-up-texture", "white-knit-fabric-with-diamond-pattern-texture"};
}

std::vector<std::string> getMetalMaterials() {
    return {"CarPaint_MetalDark", "CarPaint_MetalChrome", "CarPaint_MetalBrite", "CarPaint_MetalBrass",
            "CarPaint_MetalBlack"};
}
