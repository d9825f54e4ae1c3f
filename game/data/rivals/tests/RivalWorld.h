/*
 * Fills the tables that the rivals' rules read with one INSERT per call, so a test lists only the
 * values it cares about and the rest are fixed or defaulted. Ids are chosen by the caller and tie
 * the rows together: a factory, branch or vehicle names its company, and the first two also a
 * city. No helper checks that those rows exist. Companies are the exception, as they are changed
 * in place and not inserted.
 */
#pragma once
// A bare save with the rows the rivals' rules read: cities on a grid of coordinates,
// companies, factories, branches and vehicles, each made by one call.
#include <string>

#include "data/testing/CatalogueFixture.h"

class RivalWorld : public CatalogueFixture {
protected:
    // The country is pasted between single quotes, so an apostrophe in it would end the SQL string
    // early. std::to_string writes doubles with six decimals, so a longitude of 12.3456789 is
    // stored as 12.345679.
    void addCity(int id, const std::string& country, long long population, long long capita, double lon, double lat,
                 int govern = 1, double inf = 50, double mnf = 40) {
        exec("INSERT INTO CitiesInfo (City_ID, City_NAME, City_COUNTRY, City_POPULATION, City_CAP, Cords_LONG, Cords_LAT, "
             "City_GOVERN, City_INF, City_MNF, City_WAGE, City_SKILL, City_RESOURCES, City_BuyerRate) VALUES (" +
             std::to_string(id) + ", 'City" + std::to_string(id) + "', '" + country + "', " + std::to_string(population) +
             ", " + std::to_string(capita) + ", " + std::to_string(lon) + ", " + std::to_string(lat) + ", " +
             std::to_string(govern) + ", " + std::to_string(inf) + ", " + std::to_string(mnf) + ", 20, 50, 10, 1)");
    }
    // The company is written as both owner and creator.
    void addFactory(int id, int company, int city, int used, int capacity, int buildYear = 1940, long long monthly = 100) {
        exec("INSERT INTO FactoryInfo (Factory_ID, Company_ID, Creator_ID, City_ID, CarsInProduction, MaxCarsInProduction, "
             "BuildYear, Monthly_Cost, Built_Cost) VALUES (" + std::to_string(id) + ", " + std::to_string(company) + ", " +
             std::to_string(company) + ", " + std::to_string(city) + ", " + std::to_string(used) + ", " +
             std::to_string(capacity) + ", " + std::to_string(buildYear) + ", " + std::to_string(monthly) + ", 10000)");
    }
    void addBranch(int id, int company, int city, int yearBuilt = 1940) {
        exec("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, YearBuilt, Employee_Wage, Employee_Moral) VALUES (" +
             std::to_string(id) + ", " + std::to_string(company) + ", " + std::to_string(city) + ", " +
             std::to_string(yearBuilt) + ", 1000, 95)");
    }
    // Names follow the id, so vehicle 7 is 'Model7', while every vehicle shares trim 'T' and
    // design ids of 1.
    void addCar(int id, int company, int yearBuilt, long long unitCost = 1000, int status = 1,
                const std::string& type = "Sedan") {
        exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, CarType, YearBuilt, unitcost, Status, sold_last_year, "
             "year_to_date, Completion_Time, Chassis_ID, Engine_ID, Gearbox_ID, manureq) VALUES (" + std::to_string(id) +
             ", " + std::to_string(company) + ", 'Model" + std::to_string(id) + "', 'T', '" + type + "', " +
             std::to_string(yearBuilt) + ", " + std::to_string(unitCost) + ", " + std::to_string(status) +
             ", 0, 0, 0, 1, 1, 1, 50)");
    }
    // Takes raw SQL, such as "ACTIVE = 1, OWNER_ID = 3". An id with no row changes nothing.
    void setCompany(int id, const std::string& assignments) {
        exec("UPDATE CompanyList SET " + assignments + " WHERE ID = " + std::to_string(id));
    }
};
