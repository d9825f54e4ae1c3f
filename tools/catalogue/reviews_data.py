"""Magazine review sentences, by category and score band.

Each sentence is an fmt pattern; every sentence of a category uses exactly the
placeholders the review page passes for it (brand, model, figures). Every score
is where the vehicle's figure lies between the lowest and the highest of its type,
0 to 100 (the highest pulled toward the type's average, so the best may score
more). The outer bands reach far beyond that range so that every score finds a
sentence.

The sprint time ({4} of Performance) is a time with the speed it is timed to in
brackets of its own, or a dash for a vehicle that never reaches that speed; the
sentences give it on its own after a colon. The competitors of an introduction ({3} the type's leader, {4}
its weakest) are model names, or the words for no rival where there is none; each
stands on its own after a colon, so either reads with the other.
"""

FIRST_WORD_ID = 40000  # the reviews supplement's own id block

LOW, HIGH = -9999, 999999

# category: required placeholder count
PLACEHOLDERS = {
    "Performance": 9, "Driveability": 3, "Luxury": 2, "Safety": 2, "Fuel": 3, "Power": 2,
    "Cargo": 3, "Quality": 2, "Dependability": 2, "Overall": 3, "Introductions": 5,
}

# category: list of (min, max, vehicle type or "-1", sentence)
REVIEWS = {
    "Performance": [
        (LOW, 14, "-1", "Patience is a virtue for owners of the {0} {1}. The {5} musters {2}, and the {6} crawls up to "
                        "{3}. Sprint: {4}. {7} {8}"),
        (LOW, 14, "-1", "Walkers need not fear the {0} {1}, a {6} whose {5} gives {2} and a top speed of {3}. "
                        "Standing start: {4}. {7} {8}"),
        (15, 29, "-1", "The {0} {1} is leisurely. Its {5} delivers {2}, enough to carry this {6} to {3}. "
                       "Sprint: {4}. {7} {8}"),
        (15, 29, "-1", "Nobody buys a {6} like the {0} {1} for speed. The {5} with {2} tops out at {3}. "
                       "Standing start: {4}. {7} {8}"),
        (30, 44, "-1", "On the open road the {0} {1} keeps up with traffic. The {5} produces {2} and the top speed "
                       "is {3}, respectable for a {6}. Sprint: {4}. {7} {8}"),
        (30, 44, "-1", "The {0} {1} is a willing if unremarkable {6}. With {2} from its {5} it reaches {3}. "
                       "Standing start: {4}. {7} {8}"),
        (45, 59, "-1", "The {0} {1} is quicker than it looks. Its {5} makes {2} and pulls the {6} to {3}. "
                       "Sprint: {4}. {7} {8}"),
        (45, 59, "-1", "Lively is the word for the {0} {1}: {2} from the {5} and a top speed of {3} put it near the "
                       "front of its {6} class. Standing start: {4}. {7} {8}"),
        (60, 74, "-1", "The {0} {1} is genuinely fast. The {5} delivers {2} and the {6} runs to {3}. "
                       "Sprint: {4}. {7} {8}"),
        (60, 74, "-1", "Press the pedal in the {0} {1} and the {5} answers with {2}; {3} flat out makes this {6} a "
                       "real performer. Standing start: {4}. {7} {8}"),
        (75, 89, "-1", "The {0} {1} is a thoroughbred. {2} from its {5} hurls this {6} on to {3}. "
                       "Sprint: {4}. {7} {8}"),
        (75, 89, "-1", "Few cars on the road can stay with the {0} {1}. The {5} gives {2} and the top speed is a "
                       "startling {3} for a {6}. Standing start: {4}. {7} {8}"),
        (90, HIGH, "-1", "The {0} {1} is among the fastest machines we have ever tested. Its {5} produces {2} and it "
                         "tops out at {3}. Sprint: {4}. No other {6} comes close. {7} {8}"),
        (90, HIGH, "-1", "Breathtaking. The {0} {1} and its {5} with {2} run on to {3}. Standing start: {4}. This {6} "
                         "redefines what is possible. {7} {8}"),
    ],
    "Driveability": [
        (LOW, 29, "-1", "The {0} {1} is a handful to drive; even by {2} standards it wanders and needs constant correction."),
        (LOW, 29, "-1", "Heavy steering and a vague gearchange make the {0} {1} hard work for a {2}."),
        (30, 49, "-1", "Driving the {0} {1} takes some getting used to, though it is no worse than many a {2}."),
        (30, 49, "-1", "The controls of the {0} {1} are heavy, yet the {2} settles down once on the move."),
        (50, 69, "-1", "The {0} {1} is easy to drive, with light controls and no vices for a {2}."),
        (50, 69, "-1", "Town or country, the {0} {1} is a pleasant {2} to drive."),
        (70, 84, "-1", "The {0} {1} steers precisely and rides well; few {2} owners will find fault."),
        (70, 84, "-1", "Drivers will enjoy the {0} {1}, a {2} that goes exactly where it is pointed."),
        (85, HIGH, "-1", "The {0} {1} handles superbly; it sets the standard for every {2}."),
        (85, HIGH, "-1", "Sublime steering and a perfectly judged ride make the {0} {1} a joy among {2} designs."),
    ],
    "Luxury": [
        (LOW, 29, "-1", "Inside, the {0} {1} is spartan: hard seats, bare metal and little else."),
        (LOW, 29, "-1", "Comfort was clearly not a priority for the makers of the {0} {1}."),
        (30, 49, "-1", "The cabin of the {0} {1} is plain but serviceable."),
        (30, 49, "-1", "The {0} {1} offers basic comforts and no more."),
        (50, 69, "-1", "The {0} {1} has a pleasant cabin with well-shaped seats and a tidy dashboard."),
        (50, 69, "-1", "Passengers in the {0} {1} travel in reasonable comfort."),
        (70, 84, "-1", "The {0} {1} is finely trimmed, quiet and comfortable on a long journey."),
        (70, 84, "-1", "Soft upholstery and thoughtful touches make the {0} {1} a comfortable place to be."),
        (85, HIGH, "-1", "The {0} {1} is sheer luxury: rich materials, deep seats and near silence."),
        (85, HIGH, "-1", "Stepping into the {0} {1} is like entering a private club."),
    ],
    "Safety": [
        (LOW, 29, "-1", "We would not like to be inside the {0} {1} in an accident."),
        (LOW, 29, "-1", "Protection in a crash is poor in the {0} {1}."),
        (30, 49, "-1", "Safety in the {0} {1} is no better than it has to be."),
        (30, 49, "-1", "The {0} {1} offers modest protection to its occupants."),
        (50, 69, "-1", "The {0} {1} is soundly built and feels safe."),
        (50, 69, "-1", "Good brakes and a solid structure give the {0} {1} a reassuring feel."),
        (70, 84, "-1", "The {0} {1} protects its passengers well."),
        (70, 84, "-1", "Careful engineering makes the {0} {1} one of the safer choices."),
        (85, HIGH, "-1", "The {0} {1} is among the safest vehicles on the road."),
        (85, HIGH, "-1", "Families can choose the {0} {1} with complete confidence."),
    ],
    "Fuel": [
        (LOW, 29, "-1", "The {0} {1} drinks fuel: we managed only {2} in town."),
        (LOW, 29, "-1", "Owners of the {0} {1} will know every filling station by name at {2}."),
        (30, 49, "-1", "At {2} the {0} {1} is thirsty."),
        (30, 49, "-1", "The {0} {1} returned {2}, below the average."),
        (50, 69, "-1", "The {0} {1} returned a fair {2}."),
        (50, 69, "-1", "Fuel economy of {2} keeps running costs of the {0} {1} reasonable."),
        (70, 84, "-1", "The {0} {1} is frugal, returning {2}."),
        (70, 84, "-1", "With {2} the {0} {1} goes a long way on a tankful."),
        (85, HIGH, "-1", "Astonishing economy: the {0} {1} managed {2}."),
        (85, HIGH, "-1", "The {0} {1} sips fuel at {2}; the filling station will miss you."),
    ],
    "Power": [
        (LOW, 29, "-1", "With only {0} of torque it struggles on hills, and towing is limited to {1}."),
        (LOW, 29, "-1", "The engine gives {0} of torque; do not ask it to pull more than {1}."),
        (30, 49, "-1", "Torque of {0} is adequate, and it can tow up to {1}."),
        (30, 49, "-1", "The {0} of torque is enough for everyday use; the towing limit is {1}."),
        (50, 69, "-1", "A healthy {0} of torque makes light work of hills and trailers up to {1}."),
        (50, 69, "-1", "With {0} of torque it pulls strongly and tows {1}."),
        (70, 84, "-1", "A mighty {0} of torque means effortless overtaking and a towing limit of {1}."),
        (70, 84, "-1", "There is {0} of torque on tap; trailers up to {1} barely register."),
        (85, HIGH, "-1", "An enormous {0} of torque lets it tow {1} without strain."),
        (85, HIGH, "-1", "With {0} of torque it would pull a house off its foundations; officially it tows {1}."),
    ],
    "Cargo": [
        (LOW, 29, "-1", "There is little room for luggage in the {0} {1}: just {2}."),
        (LOW, 29, "-1", "Travel light in the {0} {1}; its {2} of space fills quickly."),
        (30, 49, "-1", "The {0} {1} holds {2}, enough for the weekly shopping."),
        (30, 49, "-1", "With {2} of space the {0} {1} is practical enough."),
        (50, 69, "-1", "A generous {2} of load space makes the {0} {1} a practical choice."),
        (50, 69, "-1", "The {0} {1} swallows {2} of luggage with ease."),
        (70, 84, "-1", "With {2} of space the {0} {1} carries almost anything."),
        (70, 84, "-1", "The {0} {1} offers a cavernous {2} of room."),
        (85, HIGH, "-1", "The {0} {1} is a true workhorse with {2} of cargo space."),
        (85, HIGH, "-1", "Few rivals match the {2} that the {0} {1} can carry."),
        (85, HIGH, "Truck", "Hauliers will love the {0} {1}: {2} of payload space in one honest truck."),
        (85, HIGH, "Van", "The {0} {1} is every tradesman's dream, with {2} behind the seats."),
    ],
    "Quality": [
        (LOW, 29, "-1", "Build quality of the {0} {1} is poor: panels do not line up and rattles abound."),
        (LOW, 29, "-1", "The {0} {1} feels cheaply made."),
        (30, 49, "-1", "The {0} {1} is put together adequately, if without care."),
        (30, 49, "-1", "Some rough edges spoil the finish of the {0} {1}."),
        (50, 69, "-1", "The {0} {1} is well assembled and should last."),
        (50, 69, "-1", "Quality is good throughout the {0} {1}."),
        (70, 84, "-1", "The {0} {1} is carefully built from fine materials."),
        (70, 84, "-1", "Doors close with a satisfying thud on the {0} {1}."),
        (85, HIGH, "-1", "The {0} {1} is built like a fine watch."),
        (85, HIGH, "-1", "We could find no flaw in the workmanship of the {0} {1}."),
    ],
    "Dependability": [
        (LOW, 29, "-1", "Keep a mechanic's number handy if you buy the {0} {1}."),
        (LOW, 29, "-1", "Our {0} {1} spent more time in the workshop than on the road."),
        (30, 49, "-1", "The {0} {1} needs regular attention to keep running."),
        (30, 49, "-1", "Reliability of the {0} {1} is middling at best."),
        (50, 69, "-1", "The {0} {1} should prove dependable with normal servicing."),
        (50, 69, "-1", "We had no trouble with the {0} {1} during our test."),
        (70, 84, "-1", "The {0} {1} is built to last."),
        (70, 84, "-1", "Owners report few faults with the {0} {1}."),
        (85, HIGH, "-1", "The {0} {1} will run for ever."),
        (85, HIGH, "-1", "Reliability is the great strength of the {0} {1}."),
    ],
    "Overall": [
        (LOW, 29, "-1", "Overall, the {0} {1} is a poor {2}; look elsewhere."),
        (LOW, 29, "-1", "We cannot recommend the {0} {1} to anyone shopping for a {2}."),
        (30, 49, "-1", "The {0} {1} is a mediocre {2} that does little well."),
        (30, 49, "-1", "In a crowded field of {2} designs the {0} {1} is an also-ran."),
        (50, 69, "-1", "The {0} {1} is a sound {2} that deserves a look."),
        (50, 69, "-1", "All things considered, the {0} {1} is a capable {2}."),
        (70, 84, "-1", "The {0} {1} is one of the best {2} designs you can buy."),
        (70, 84, "-1", "We liked the {0} {1} a great deal; it is a fine {2}."),
        (85, HIGH, "-1", "The {0} {1} is the best {2} on the market today."),
        (85, HIGH, "-1", "Outstanding. The {0} {1} is the benchmark for every {2}."),
    ],
    "Introductions": [
        (LOW, HIGH, "-1", "This month we test the new {0} {1}, a {2}. Leading its class: {3}. At the back of it: {4}."),
        (LOW, HIGH, "-1", "The {0} {1} arrives in the {2} market. The one to beat: {3}. The one to stay ahead of: "
                          "{4}."),
        (LOW, HIGH, "-1", "Our road test team spent a week with the {0} {1}, the latest {2}. Best of its class so far: "
                          "{3}. Weakest: {4}."),
        (LOW, HIGH, "-1", "Can the {0} {1} top the {2} class? We put it through its paces. The class leader: {3}. "
                          "The class laggard: {4}."),
    ],
}
