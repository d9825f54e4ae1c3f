#pragma once
// One ActionChoices row: a decision put before the player, with up to four choices.
#include <string>

struct ActionChoiceRecord {
    int IndexID = -1, Year = 0, Turn = 0, CompID = 0, UnitID = 0, Location = 0, Type = 0;
    std::string DataOne, DataTwo, DataThree, DataFour, DataFive;
    int ChosenChoice = 0, ChoiceOne = 0;
    std::string ChoiceOneHead, ChoiceOneDesc;
    int ChoiceTwo = 0;
    std::string ChoiceTwoHead, ChoiceTwoDesc;
    int ChoiceThree = 0;
    std::string ChoiceThreeHead, ChoiceThreeDesc;
    int ChoiceFour = 0;
    std::string ChoiceFourHead, ChoiceFourDesc;
    std::string ActionDesc;
    int New = 0, TurnTicker = 0;
};
