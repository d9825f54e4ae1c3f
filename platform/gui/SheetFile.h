#pragma once
// The sheet file format (XML, read with rapidxml):
//
//   <Sheet name="Office" width="1024" height="768">
//     <Window name="Window_X" x="10" y="10" w="400" h="300" title="..." skin="default">
//       <Label name="Label_X" x="5" y="5" w="200" h="22" text="..." font="Sans.12"
//              colour="1 1 1 1" visible="false"/>
//       <Rows x="10" y="40" w="120" h="26" gap="4">      (one cell per child, downwards)
//         <Button name="Button_A" text="A"/>
//         <Button name="Button_B" text="B" w="200"/>     (w/h override the cell,
//       </Rows>                                            x/y move within it)
//       <Columns x y w h gap> ... </Columns>              (one cell per child, rightwards)
//       <Grid x y w h columns="4" gapX="2" gapY="2"> ... </Grid>
//       <List name="List_X" ...><ListTextItem text="row" h="20"/></List>
//     </Window>
//   </Sheet>
//
// Elements are named by widget class; layout aids resolve to rectangles at load, and
// a written sheet holds plain rectangles. Text in several colours is written as
// <Segment font="..." colour="...">text</Segment> children. anchor="left right bottom"
// (on a widget or an aid, for each of its children) names the parent's edges a widget keeps
// its distance to when the parent is sized anew, as a sheet drawn for 1024 x 768 in a larger
// window; "centre" keeps it as far off the middle as it was.
#include <memory>
#include <string>

namespace gui {

class Sheet;

// Reads a sheet from XML text; source names the file in messages. Rectangles are
// multiplied by the GUI scale. Throws Exception (with the line) on malformed XML,
// unknown element kinds and duplicate names. The descriptions of the last few texts read
// are kept, so a screen entered again builds its widgets without parsing its file anew.
std::unique_ptr<Sheet> readSheet(const std::string& xml, const std::string& source);
// Reads a sheet file; a missing file throws Exception.
std::unique_ptr<Sheet> readSheetFile(const std::string& path);
// The sheet as sheet-file XML.
std::string writeSheet(const Sheet& sheet);
// Writes the sheet to a file; false (and a log line) when it cannot be written.
bool writeSheetFile(const Sheet& sheet, const std::string& path);

}  // namespace gui
