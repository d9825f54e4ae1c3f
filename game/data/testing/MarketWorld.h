#pragma once
// A small market world on top of the tiny map: three cities (1 and 2 about 111 km
// apart, 3 a further 111 km on; 1 in Chad, 2 in Eastland since the events of 1900, 3 in
// Westland), the player (0, headquarters in city 2) and
// one rival (1), one car type, shared components, and hand-made designs and offers.
#include <string>

#include "data/testing/DataFixture.h"

class MarketWorld : public DataFixture {
protected:
    void SetUp() override;

    // Runs the world's own SQL, which may hold several statements, one statement at a time.
    void sql(const std::string& statements);
    std::int64_t number(const std::string& query) { return std::stoll(value(query)); }
    // A vehicle design of a company with the given quality ratings and unit cost.
    void car(int id, int company, int rating, int unitCost, int status = 1);
    // A branch of a company in a city.
    void branch(int id, int company, int city, int maxDistance = 5001);
    // An offer of a car at a branch; returns its Index_ID.
    int offer(int index, int company, int branch, int city, int car, int price, int maxDistance = 5001);
    // A production row with reserve stock.
    void line(int index, int company, int factory, int city, int car, int reserve, int build = 0);
    void storage(int index, int company, int city, int car, int amount);
};
