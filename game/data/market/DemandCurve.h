#pragma once
// The share of a city's people who buy a vehicle this year, by the years since 1899, before
// the city's growth, the buy rate and the interest rate: the month's market and the sales
// by price pages read the same curve.
double demandCurve(int years);
