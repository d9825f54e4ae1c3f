// The magazine's press reviews: each of the player's vehicles on sale is reviewed once,
// eleven paragraphs drawn from the review texts and judged against the other vehicles of
// its type. The page is kept in the save (CarInfo.Review) and written into the report
// folder; a page file that has gone missing is written again from the save.
#include <cstdio>
#include <fstream>
#include <vector>

#include <fmt/format.h>

#include "core/Units.h"
#include "base/Log.h"
#include "base/PageEscaping.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/reports/ReportPages.h"
#include "data/reports/ReviewPages.h"

namespace {

// Text ids: no sprint time measured, the date line ({0} month, {1} year), no competitor.
constexpr int kNoTimeWord = 1813;
constexpr int kDateWord = 1876;
constexpr int kNoCompetitorWord = 5999;

// Where a vehicle's figure lies between the lowest and highest of its type, in percent
// (100 when the range is empty).
int intScore(int value, int lowest, int highest) {
    if (lowest >= highest) return 100;
    return static_cast<int>(static_cast<float>(value - lowest) / static_cast<float>(highest - lowest) * 100.0f);
}
int realScore(float value, float lowest, float highest) {
    if (!(highest > lowest)) return 100;
    return static_cast<int>((value - lowest) / (highest - lowest) * 100.0f);
}

std::string pageName(int carId) { return std::to_string(carId) + "-Review.html"; }

bool fileReadable(const std::string& path) { return static_cast<bool>(std::ifstream(path)); }

}  // namespace

void GameData::generateHTMLReviews(std::list<ReviewEntry>& entries) {
    guarded("Exception Occured creating generateHTMLReviews.\n", [&] {
        std::vector<int> ids;
        for (db::Query q = query("SELECT Car_ID FROM CarInfo WHERE Company_ID = 0 AND Review = '' "
                                 "AND Status = 1 AND Completion_Time = 0 ORDER BY rowid");
             q.next();)
            ids.push_back(q.integer(0));
        const WordLookup lookup = [this](int id) { return word(id); };
        auto units = [&](int kind, const char* unit, float value, float second = 0) {
            return escapeHtmlText(convertUnits(unitSettings(), lookup, kind, unit, value, second, false));
        };
        for (int id : ids) {
            CarInfoStruct car, minima, maxima, lowest, highest;
            reteiveEntireCarData(id, car);
            // A vehicle that could not be read stays unreviewed: a review of a blank record
            // would be kept in the save for good.
            if (!car.found) continue;
            carTypeAverageAndOutliersRatings(minima, maxima, lowest, highest, car.CarType, id);
            // Names and content texts are escaped before they reach the page.
            const std::string brand = escapeHtmlText(car.Trim), model = escapeHtmlText(car.Name),
                              type = escapeHtmlText(car.CarType);
            const std::string leading = highest.Car_ID != -1 ? escapeHtmlText(highest.Name)
                                                             : escapeHtmlText(word(kNoCompetitorWord));
            const std::string worst = lowest.Car_ID != -1 ? escapeHtmlText(lowest.Name)
                                                          : escapeHtmlText(word(kNoCompetitorWord));
            // One draw per paragraph, in this order; a text that does not fill stays as written.
            auto paragraph = [&](const char* reviewType, int score, auto&&... args) {
                return formatText(escapeHtmlText(getReviewQuote(score, reviewType, car.CarType)), args...);
            };
            const std::string introduction = paragraph("Introductions", 50, brand, model, type, leading, worst);
            const std::string power =
                paragraph("Power", intScore(car.Spec_Torque, minima.Spec_Torque, maxima.Spec_Torque),
                          units(3, "ft-lbs", static_cast<float>(car.Spec_Torque)),
                          units(4, "kg", static_cast<float>(car.Spec_Towing)));
            const std::string drive = paragraph(
                "Driveability", intScore(car.Rating_Drivability, minima.Rating_Drivability, maxima.Rating_Drivability),
                brand, model, type);
            const std::string powerText = units(2, "hp", static_cast<float>(car.Spec_HP)) + " @ " +
                                          std::to_string(static_cast<int>(0.8 * car.Spec_RPM)) + "RPMs";
            auto time = [&](float seconds) {
                return seconds > 0 ? fmt::format("{:.3f}", seconds) : word(kNoTimeWord);
            };
            const std::string sixty = time(car.Spec_AccellerationSix), hundred = time(car.Spec_AccellerationHund);
            const std::string acceleration =
                car.Spec_AccellerationHund <= 0
                    ? escapeHtmlText(sixty)
                    : units(9, "", static_cast<float>(std::atof(hundred.c_str())),
                            static_cast<float>(std::atof(sixty.c_str())));
            const std::string layout = escapeHtmlText(car.engineLayout + car.engineCylinders);
            const std::string engine = car.engineUsesDisplacement >= 1
                                           ? units(7, "cc", static_cast<float>(car.engineSize_cc)) + " " + layout
                                           : layout;
            const std::string performance = paragraph(
                "Performance", intScore(car.Spec_TopSpeed, minima.Spec_TopSpeed, maxima.Spec_TopSpeed), brand, model,
                powerText, units(8, "km/h", static_cast<float>(car.Spec_TopSpeed)), acceleration, engine, type, power,
                drive);
            const std::string luxury = paragraph(
                "Luxury", intScore(car.Rating_Luxury, minima.Rating_Luxury, maxima.Rating_Luxury), brand, model);
            const std::string safety = paragraph(
                "Safety", intScore(car.Rating_Safety, minima.Rating_Safety, maxima.Rating_Safety), brand, model);
            const std::string fuel = paragraph("Fuel", realScore(car.Spec_Fuel, minima.Spec_Fuel, maxima.Spec_Fuel),
                                               brand, model, units(1, "mpg", car.Spec_Fuel));
            const std::string cargo = paragraph("Cargo",
                                                realScore(car.Spec_Cargo, minima.Spec_Cargo, maxima.Spec_Cargo),
                                                brand, model, units(6, "L", car.Spec_Cargo));
            const std::string quality = paragraph(
                "Quality", intScore(car.Rating_Quality, minima.Rating_Quality, maxima.Rating_Quality), brand, model);
            const std::string dependability =
                paragraph("Dependability",
                          intScore(car.Rating_Dependability, minima.Rating_Dependability, maxima.Rating_Dependability),
                          brand, model);
            const std::string overall = paragraph(
                "Overall", intScore(car.CarTypeRating, minima.CarTypeRating, maxima.CarTypeRating), brand, model, type);
            const std::string date =
                formatText(escapeHtmlText(word(kDateWord)), getCurrentTurn(true), getCurrentYear(true));
            std::string error = "the template is missing";
            const std::string& pageTemplate = reportTemplate("MagazineReviews.html");
            std::optional<std::string> page;
            if (!pageTemplate.empty())
                page = reports::fillTemplate(pageTemplate, {introduction, performance, luxury, cargo, quality,
                                                            dependability, fuel, safety, overall, date},
                                             &error);
            if (!page) {
                // Left unreviewed, so a mended template reviews it later.
                logMessage("\nReview of vehicle " + std::to_string(id) + " not written: MagazineReviews.html: " +
                           error + "\n");
                continue;
            }
            run("UPDATE CarInfo SET Review = ? WHERE Car_ID = ?", {*page, id});
            // A page that cannot be written stays in the save; the list below writes it later.
            reports::writePageFile(reportFolder, pageName(id), *page);
        }

        // The list of every vehicle on sale, and any page file that has gone missing.
        std::vector<std::pair<int, std::string>> reviewed;
        for (db::Query q = query("SELECT Car_ID, Review FROM CarInfo WHERE Company_ID = 0 AND Status = 1 AND "
                                 "Completion_Time = 0 ORDER BY rowid");
             q.next();)
            reviewed.emplace_back(q.integer(0), q.text(1));
        for (const auto& [id, review] : reviewed) {
            std::string label;
            for (db::Query q = query("SELECT YearBuilt, Trim, Name FROM CarInfo WHERE Car_ID = ?", {id}); q.next();)
                label = q.text(0) + " " + q.text(1) + " " + q.text(2);
            entries.push_back({label, pageName(id)});
            if (fileReadable(reportFolder + pageName(id))) continue;
            reports::writePageFile(reportFolder, pageName(id), review);
        }
    });
}
