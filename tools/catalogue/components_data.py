"""The default component catalogue as data rows.

Every component carries a selection id. Ids are unique across all kinds, each kind
owning its own block of one hundred, so that turn events and the rivals' starting
popularity can name any component by id alone:

    chassis frames 100-199, suspensions 200-299, drivetrains 300-399,
    engine layouts 400-499, cylinders 500-599, fuels 600-699, valve trains 700-799,
    inductions 800-899, gearboxes 900-999, gear sets 1000-1099,
    vehicle types 1100-1199; the four fixed gearbox add-ons keep -1 to -4.

Within a block ids follow the row order below, starting at the block's first id,
so a row's id never changes as long as rows are only appended.

Values are scaled for the design estimates: chassis and suspension figures around
0.3-1.5 (ratings take them several times), engine figures around 1 where they are
multipliers (induction power, fuel and valve rpm, valve power) and small where they
add up (design, manufacturing and cost figures), gearbox figures around 0.2-1.4.
"""

OPEN = 3000  # death year of components that never leave the market

SELECTION_BASE = {
    "chassis": 100, "suspension": 200, "drivetrain": 300, "layout": 400, "cylinder": 500,
    "fuel": 600, "valve": 700, "induction": 800, "gearbox": 900, "gears": 1000, "cartype": 1100,
}

# Rivals' design focus weights of a component: (fuel economy, performance, luxury, low cost).

# name, year, death, str, performance, safety, durability, weight, design, manu, cost,
# skill, peak popularity, focus weights, about
CHASSIS = [
    ("Wooden Frame", 1895, 1928, .30, .40, .25, .60, .70, 1.30, 1.30, .40, 2, .60, (.5, .2, .2, 1.0),
     "Ash timber rails with steel flitch plates; light and cheap but short-lived."),
    ("Ladder Frame", 1898, OPEN, .55, .50, .45, 1.10, 1.20, 1.20, 1.20, .60, 4, .90, (.3, .3, .4, .9),
     "Two steel rails joined by cross members; simple, sturdy and easy to build."),
    ("Channel Steel Ladder", 1915, 1975, .70, .55, .55, 1.30, 1.30, 1.10, 1.10, .70, 10, .80, (.3, .4, .4, .7),
     "Pressed channel-section rails riveted to deep cross members for heavier loads."),
    ("Cruciform Frame", 1930, 1965, .80, .70, .60, 1.30, 1.15, 1.00, .95, .80, 16, .60, (.3, .5, .5, .5),
     "A ladder with an X-shaped brace in the middle that resists twisting."),
    ("Backbone Frame", 1932, 2005, .75, .85, .55, 1.10, .90, .95, .90, .85, 20, .45, (.5, .7, .3, .5),
     "A single central tube carries the drivetrain and the body hangs from it."),
    ("Perimeter Frame", 1950, OPEN, .90, .75, .75, 1.50, 1.15, 1.00, 1.00, .85, 18, .70, (.3, .4, .6, .6),
     "Rails run around the edge of the floor so the cabin can sit lower."),
    ("Unibody", 1934, OPEN, .85, .90, .80, 1.20, .80, .90, .85, .80, 22, .85, (.8, .6, .5, .6),
     "Body and frame are one welded steel shell, saving weight and height."),
    ("Tubular Space Frame", 1952, OPEN, 1.00, 1.20, .70, 1.00, .60, .75, .65, 1.10, 35, .35, (.6, 1.0, .2, .2),
     "A lattice of thin welded tubes; very stiff and light, slow to make."),
    ("Crumple Zone Unibody", 1965, OPEN, 1.00, 1.00, 1.15, 1.35, .85, .85, .80, .95, 35, .80, (.6, .6, .7, .5),
     "A steel shell with a rigid cabin and ends designed to fold in a crash."),
    ("Aluminium Unibody", 1992, OPEN, 1.15, 1.20, 1.20, 1.40, .55, .75, .65, 1.35, 45, .50, (.9, .8, .8, .2),
     "Bonded and riveted aluminium pressings; light and strong, costly to build."),
    ("Carbon Fibre Tub", 2003, OPEN, 1.40, 1.50, 1.35, 1.30, .35, .60, .45, 2.00, 60, .30, (.9, 1.0, .6, .05),
     "A moulded carbon composite passenger cell, the lightest and stiffest of all."),
]

# name, year, death, steering, braking, comfort, performance, durability, design, manu, cost,
# skill, peak popularity, focus weights, about
SUSPENSIONS = [
    ("Leaf Spring Beam Axle", 1895, OPEN, .60, .60, .55, .50, 1.30, 1.20, 1.25, .50, 2, .90, (.4, .2, .2, 1.0),
     "A rigid axle hung on stacked steel leaves; tough, simple and harsh."),
    ("Transverse Leaf", 1900, 1965, .65, .60, .60, .60, 1.10, 1.10, 1.15, .55, 6, .50, (.4, .4, .3, .8),
     "One leaf spring laid across the car locates both wheels."),
    ("Coil Spring Beam Axle", 1925, OPEN, .70, .70, .80, .65, 1.20, 1.05, 1.10, .70, 12, .70, (.4, .4, .5, .7),
     "A rigid axle on coil springs with locating links; softer than leaves."),
    ("Swing Axle", 1935, 1975, .70, .70, .85, .70, 1.00, 1.05, 1.05, .65, 14, .40, (.5, .5, .5, .6),
     "Each half shaft pivots near the differential; cheap independent rear."),
    ("Double Wishbone", 1934, OPEN, 1.00, .90, 1.00, 1.05, 1.00, .90, .85, .95, 22, .60, (.4, .9, .7, .3),
     "Two triangular arms hold each wheel upright through its travel."),
    ("Torsion Bar", 1938, 2005, .85, .80, .85, .85, 1.25, 1.00, 1.00, .80, 18, .50, (.4, .5, .5, .6),
     "Twisting steel bars act as springs and save space under the floor."),
    ("Trailing Arm", 1945, OPEN, .80, .85, .90, .80, 1.15, 1.00, 1.05, .75, 16, .50, (.5, .4, .6, .6),
     "Arms pivoting ahead of the wheels keep the floor flat and low."),
    ("MacPherson Strut", 1950, OPEN, .95, .90, .95, .95, 1.10, 1.05, 1.15, .70, 20, .90, (.7, .6, .6, .8),
     "A damper that doubles as the steering pivot; compact and cheap."),
    ("Hydropneumatic", 1955, 2015, .95, 1.00, 1.40, .90, .85, .80, .75, 1.30, 35, .30, (.4, .4, 1.0, .1),
     "Gas spheres and fluid give a gliding ride that levels itself."),
    ("Air Suspension", 1958, OPEN, .95, .95, 1.45, .85, .90, .80, .75, 1.35, 38, .35, (.3, .3, 1.0, .1),
     "Rubber air bags replace the springs; soft ride and adjustable height."),
    ("Multi-Link", 1982, OPEN, 1.25, 1.15, 1.25, 1.25, 1.05, .80, .80, 1.10, 35, .75, (.5, .9, .8, .3),
     "Four or five separate links control every wheel motion precisely."),
    ("Adaptive Multi-Link", 1998, OPEN, 1.45, 1.35, 1.45, 1.45, 1.10, .65, .65, 1.50, 50, .45, (.5, 1.0, 1.0, .1),
     "Multi-link geometry with electronically controlled dampers."),
]

# name, year, death, ridePerformance, rideSteering, durability, weight, carPerformance,
# engineWidth, engineLength, manu, design, cost, skill, peak popularity, focus weights, about
DRIVETRAINS = [
    ("Chain Drive", 1895, 1930, .45, .50, .70, .60, .50, 1.00, 1.00, 1.30, 1.30, .40, 2, .60, (.6, .3, .1, 1.0),
     "Sprockets and roller chains carry power to the rear wheels."),
    ("Front Engine Rear Drive", 1898, OPEN, .70, .70, 1.20, 1.00, .80, 1.10, 1.20, 1.20, 1.20, .60, 4, .95, (.5, .6, .6, .8),
     "Engine at the front, propeller shaft to a live rear axle."),
    ("Four Wheel Drive", 1910, OPEN, .70, .75, 1.30, 1.40, .85, 1.10, 1.10, 1.00, 1.00, .90, 18, .45, (.2, .6, .3, .4),
     "A transfer case sends drive to both axles for rough ground."),
    ("Six Wheel Drive", 1925, OPEN, .55, .55, 1.45, 1.80, .70, 1.30, 1.40, .85, .90, 1.10, 22, .25, (.1, .4, .1, .3),
     "Two driven rear axles for heavy loads and soft terrain."),
    ("Front Wheel Drive", 1929, OPEN, .80, .85, 1.00, .80, .75, 1.05, .90, 1.05, 1.00, .70, 16, .80, (.9, .5, .6, .8),
     "Engine and drive at the front; a flat floor and a roomy cabin."),
    ("Rear Engine Rear Drive", 1930, OPEN, .75, .60, 1.00, .85, .90, 1.00, .80, 1.05, 1.05, .65, 14, .35, (.7, .7, .3, .8),
     "Engine over the driven rear wheels; good traction and a light nose."),
    ("Mid Engine Rear Drive", 1960, OPEN, .95, .95, .95, .90, 1.30, .95, .85, .90, .90, .95, 30, .30, (.4, 1.0, .3, .2),
     "Engine ahead of the rear axle for ideal balance."),
    ("All Wheel Drive", 1980, OPEN, 1.05, 1.05, 1.15, 1.20, 1.20, 1.05, 1.05, .85, .85, 1.10, 32, .60, (.3, .9, .7, .3),
     "Permanent drive to all wheels through a centre differential."),
    ("Electric Axle Drive", 2008, OPEN, 1.10, 1.00, 1.40, .90, 1.25, 1.20, 1.20, 1.00, .95, 1.00, 40, .50, (1.0, .8, .8, .4),
     "Motors built into the axles; no shafts and few moving parts."),
]

PISTON_FUELS = "Petrol/High-Octane Petrol/Diesel/Kerosene/Flex Fuel/Natural Gas/Petrol Hybrid"
PISTON_INDUCTIONS = ("Updraft Carburettor/Downdraft Carburettor/Twin Carburettors/Diesel Injection Pump/"
                     "Mechanical Fuel Injection/Throttle Body Injection/Multi-Point Injection/"
                     "Direct Injection/Supercharger/Turbocharger/Twin Turbocharger")

# name, year, death, valve group, cost, designcost, design, manu, reliability, weight, finish,
# width, length, smooth, layoutfuel, layoutpower, useDisplacement, arrangement, turbine,
# cylinders, fuels, inductions, skill, peak popularity, focus weights, about
LAYOUTS = [
    ("Inline-", 1895, OPEN, 1, .25, .50, .20, .15, 1.10, 3.0, 1.0, .85, 1.15, .55, 1.10, 1.00, 1, 1, 0,
     "1/2/3/4/5/6/8", PISTON_FUELS, PISTON_INDUCTIONS, 2, .95, (.9, .5, .5, .9),
     "Cylinders in one row; narrow, simple and cheap to build."),
    ("Flat-", 1900, OPEN, 1, .32, .65, .30, .28, 1.05, 3.1, 1.4, 1.35, .75, .75, 1.00, 1.05, 1, 2, 0,
     "2/4/6/8/12", "Petrol/High-Octane Petrol/Diesel/Flex Fuel", PISTON_INDUCTIONS, 12, .35, (.6, .6, .6, .5),
     "Two opposed banks lying flat; a low centre of gravity and smooth running."),
    ("V-", 1905, OPEN, 1, .35, .70, .35, .30, 1.00, 3.4, 1.5, 1.15, .80, .60, .95, 1.25, 1, 2, 0,
     "2/4/6/8/10/12/16", PISTON_FUELS, PISTON_INDUCTIONS, 15, .80, (.4, .9, .8, .5),
     "Two banks in a vee; short and powerful."),
    ("W-", 1995, OPEN, 1, .55, 1.10, .55, .50, .90, 3.8, 2.0, 1.30, .70, .70, .85, 1.45, 1, 3, 0,
     "8/12/16", "Petrol/High-Octane Petrol/Flex Fuel", PISTON_INDUCTIONS, 45, .15, (.1, 1.0, .9, .1),
     "Three or four banks on one crankshaft; many cylinders in a short block."),
    ("Rotary-", 1962, OPEN, 2, .40, .90, .50, .45, .75, 2.2, 1.8, .90, .70, .95, .75, 1.30, 1, -1, 0,
     "2R/3R", "Petrol/High-Octane Petrol", "Downdraft Carburettor/Multi-Point Injection/Turbocharger",
     40, .15, (.2, .9, .6, .4),
     "Triangular rotors turn in an oval housing; compact, smooth and thirsty."),
    ("Steam-", 1895, 1932, 4, .30, .40, .15, .20, .70, 4.5, 1.0, 1.10, 1.30, 1.10, .55, .80, 1, 1, 0,
     "2/4", "Steam Boiler", "Direct Feed", 3, .50, (.2, .5, .7, .6),
     "Double-acting steam cylinders fed from a flash boiler; silent and strong."),
    ("Early Electric-", 1895, 1930, 3, .35, .45, .15, .20, 1.20, 3.5, .8, .90, .90, 1.60, 1.60, .55, 0, 1, 0,
     "1M/2M", "Battery Electric", "Direct Feed", 4, .45, (.9, .1, .8, .4),
     "A direct-current motor fed from lead-acid batteries; quiet but short-ranged."),
    ("Turbine-", 1950, 1985, 3, .70, 1.20, .60, .60, .60, 2.6, 2.2, 1.00, 1.10, 1.50, .40, 1.60, 0, 1, 1,
     "1T", "Kerosene/Diesel", "Direct Feed", 45, .05, (.05, .8, .6, .05),
     "A gas turbine driving the wheels through reduction gears."),
    ("Electric-", 2005, OPEN, 3, .60, 1.00, .40, .35, 1.50, 2.8, 1.5, .90, .80, 1.80, 2.00, 1.50, 0, 1, 0,
     "1M/2M", "Battery Electric/Hydrogen Fuel Cell", "Direct Feed", 55, .55, (1.0, .8, .9, .3),
     "Alternating-current motors with electronic control; strong and efficient."),
]

# name, year, death, cylcost, designcost, design, manu, power, fuel, reliability, weight, finish,
# smooth, number of cylinders, skill, peak popularity, focus weights, about
CYLINDERS = [
    ("1", 1895, 1960, .10, .30, .05, .05, 1.00, 1.30, 1.20, .80, .3, -1.00, 1, 1, .50, (1.0, .1, .1, 1.0),
     "A single cylinder; cheap and frugal but rough."),
    ("2", 1895, OPEN, .15, .40, .10, .08, 1.00, 1.25, 1.15, .85, .5, -.40, 2, 2, .50, (.9, .2, .1, .9),
     "Two cylinders."),
    ("3", 1910, OPEN, .20, .50, .12, .10, 1.00, 1.20, 1.10, .85, .6, .00, 3, 6, .35, (.9, .3, .2, .8),
     "Three cylinders."),
    ("4", 1898, OPEN, .25, .60, .15, .12, 1.00, 1.10, 1.05, .90, .8, .30, 4, 4, .95, (.8, .4, .4, .8),
     "Four cylinders, the usual choice."),
    ("5", 1930, OPEN, .30, .70, .18, .15, 1.00, 1.05, 1.00, .90, .9, .40, 5, 16, .30, (.6, .5, .5, .6),
     "Five cylinders."),
    ("6", 1902, OPEN, .35, .80, .20, .18, 1.00, 1.00, 1.00, .95, 1.0, .60, 6, 8, .80, (.5, .6, .7, .5),
     "Six cylinders."),
    ("8", 1905, OPEN, .45, .90, .25, .22, 1.00, .90, .95, 1.00, 1.2, .70, 8, 12, .70, (.3, .8, .8, .3),
     "Eight cylinders."),
    ("10", 1985, OPEN, .55, 1.00, .30, .28, 1.00, .85, .90, 1.05, 1.4, .70, 10, 35, .20, (.2, .9, .7, .2),
     "Ten cylinders."),
    ("12", 1915, OPEN, .65, 1.10, .35, .32, 1.00, .80, .88, 1.10, 1.6, .90, 12, 25, .30, (.1, .9, 1.0, .1),
     "Twelve cylinders."),
    ("16", 1930, OPEN, .85, 1.30, .45, .40, 1.00, .70, .80, 1.20, 2.0, .95, 16, 40, .10, (.05, 1.0, 1.0, .05),
     "Sixteen cylinders."),
    ("2R", 1962, OPEN, .30, .80, .25, .25, 1.05, .90, .90, .70, 1.0, 1.00, 2, 35, .60, (.3, .8, .6, .5),
     "Two rotors."),
    ("3R", 1990, OPEN, .45, 1.00, .35, .32, 1.05, .85, .85, .80, 1.3, 1.10, 3, 45, .30, (.2, .9, .7, .3),
     "Three rotors."),
    ("1M", 1895, OPEN, .20, .50, .10, .10, 1.00, 1.50, 1.30, 1.00, .6, 1.20, 1, 3, .80, (1.0, .5, .7, .7),
     "One traction motor."),
    ("2M", 2010, OPEN, .40, .80, .25, .20, 1.05, 1.40, 1.25, 1.20, 1.0, 1.20, 2, 50, .60, (.8, 1.0, .8, .3),
     "Two traction motors, one per axle."),
    ("1T", 1950, 1990, .50, 1.20, .40, .40, 1.00, .70, .80, .90, 1.5, 1.20, 1, 45, .40, (.05, .8, .6, .05),
     "One turbine stage."),
]

# name, year, death, cost, designcost, design, manu, power, fuel, reliability, weight, finish,
# rpm, smooth, popularity link, skill, market popularity by year, focus weights, about
FUELS = [
    ("Petrol", 1895, OPEN, .20, .40, .10, .10, 1.00, 1.00, 1.00, .80, .5, 1.00, .50, "1", 1,
     [(1895, .55), (1905, .70), (1930, 1.00), (1990, 1.00), (2020, .85)], (.5, .6, .5, .9),
     "Light spirit distilled from crude oil."),
    ("Kerosene", 1895, 1950, .15, .35, .08, .08, .85, .90, .90, .85, .5, .90, .35, "-1", 1,
     [(1895, .30), (1915, .20), (1935, .05), (1950, .02)], (.5, .3, .2, 1.0),
     "Cheap lamp oil; engines start on petrol and switch over when warm."),
    ("Steam Boiler", 1895, 1932, .25, .30, .10, .12, 1.50, .45, .75, 1.80, .8, .45, 1.00, "-1", 2,
     [(1895, .55), (1910, .35), (1925, .08), (1932, .02)], (.1, .5, .7, .5),
     "A paraffin-fired boiler raising steam in under a minute."),
    ("Battery Electric", 1895, OPEN, .30, .50, .15, .15, 1.60, 8.00, 1.30, 2.00, .8, .90, 1.40, "-1", 4,
     [(1895, .45), (1912, .30), (1925, .08), (1940, .02), (1995, .02), (2008, .25), (2020, .60)], (1.0, .5, .8, .4),
     "Electricity stored in batteries and charged from the mains."),
    ("Diesel", 1924, OPEN, .25, .55, .15, .15, 1.35, 1.80, 1.25, 1.20, .8, .72, .20, "-1", 12,
     [(1924, .20), (1950, .40), (1980, .60), (2005, .65), (2020, .45)], (.9, .4, .2, .7),
     "Heavy oil burned by compression alone; strong and frugal, noisy."),
    ("High-Octane Petrol", 1928, OPEN, .30, .50, .15, .15, 1.20, .95, .95, .80, .6, 1.03, .55, "-1", 15,
     [(1928, .30), (1960, .70), (2020, .60)], (.2, 1.0, .6, .3),
     "Petrol blended to resist knocking, allowing higher compression."),
    ("Natural Gas", 1975, OPEN, .35, .60, .20, .20, .90, 1.20, 1.10, 1.40, .8, .95, .60, "-1", 25,
     [(1975, .15), (2020, .25)], (.8, .2, .3, .6),
     "Compressed methane carried in heavy tanks; clean and cheap to run."),
    ("Flex Fuel", 1995, OPEN, .25, .50, .15, .15, 1.02, .95, 1.00, .85, .6, 1.00, .50, "1", 25,
     [(1995, .20), (2020, .35)], (.6, .5, .4, .7),
     "Runs on petrol, alcohol or any blend of the two."),
    ("Petrol Hybrid", 1997, OPEN, .50, .90, .35, .30, 1.10, 4.50, 1.00, 1.50, 1.0, .95, .80, "-1", 40,
     [(1997, .20), (2010, .45), (2020, .60)], (1.0, .4, .7, .3),
     "A petrol engine paired with a motor and battery that recovers braking energy."),
    ("Hydrogen Fuel Cell", 2012, OPEN, .80, 1.20, .50, .45, 1.40, 6.00, 1.10, 1.80, 1.5, .90, 1.40, "-1", 60,
     [(2012, .05), (2020, .10)], (1.0, .4, .6, .05),
     "A fuel cell turns stored hydrogen into electricity for the motors."),
]

# name, year, death, group, cost, designcost, design, manu, fuel, reliability, weight, finish,
# rpm, smooth, size, power, skill, peak popularity, focus weights, about
VALVES = [
    ("Side Valve", 1895, 1965, 1, .10, .30, .05, .05, .90, 1.15, .60, .3, .85, .40, .60, .90, 1, .90, (.6, .2, .3, 1.0),
     "Valves beside the cylinder, worked from a low camshaft; simple and quiet."),
    ("Overhead Valve", 1904, OPEN, 1, .15, .40, .10, .08, 1.00, 1.05, .70, .5, 1.00, .45, .90, 1.00, 8, .80, (.6, .5, .4, .8),
     "Valves in the head opened by pushrods and rockers."),
    ("Sleeve Valve", 1910, 1940, 1, .25, .50, .15, .15, .95, .85, .80, .8, .95, .70, .80, .97, 12, .20, (.4, .4, .9, .3),
     "Sliding sleeves uncover ports in the cylinder wall; very quiet."),
    ("Single Overhead Cam", 1920, OPEN, 1, .22, .50, .15, .12, 1.05, 1.00, .75, .7, 1.04, .55, 1.00, 1.04, 16, .70, (.6, .7, .5, .6),
     "One camshaft in the head works the valves directly."),
    ("Double Overhead Cam", 1930, OPEN, 1, .32, .65, .22, .18, 1.10, .95, .85, .9, 1.08, .60, 1.25, 1.08, 28, .55, (.6, .9, .6, .4),
     "Separate camshafts for inlet and exhaust valves; breathes freely at speed."),
    ("Variable Valve Timing", 1985, OPEN, 1, .40, .80, .30, .25, 1.30, 1.05, .90, 1.0, 1.10, .75, 1.30, 1.14, 40, .60, (.9, .9, .7, .3),
     "Twin cams whose timing shifts with engine speed."),
    ("Peripheral Port", 1962, OPEN, 2, .20, .50, .20, .15, .80, .90, .40, .6, 1.20, .90, .50, 1.00, 35, .60, (.2, .9, .5, .5),
     "Gas enters through the rotor housing; high revving."),
    ("Side Port", 1985, OPEN, 2, .25, .55, .22, .18, .95, 1.00, .45, .7, 1.15, .95, .50, .97, 40, .40, (.6, .6, .6, .4),
     "Ports in the side housings; cleaner and more frugal than peripheral ports."),
    ("No Valves", 1895, OPEN, 3, .05, .10, .02, .02, 1.00, 1.30, .10, .1, 1.00, 1.00, .00, 1.00, 0, .80, (.5, .5, .5, .9),
     "Engines without valves: electric motors and turbines."),
    ("Slide Valve", 1895, 1935, 4, .12, .30, .05, .08, .90, 1.00, .70, .4, .80, .80, .70, 1.00, 2, .70, (.4, .4, .5, .8),
     "A sliding valve admits steam to each end of the cylinder in turn."),
]

# name, year, death, cost, designcost, design, manu, power, fuel, reliability, weight, finish,
# skill, peak popularity, focus weights, about
INDUCTIONS = [
    ("Updraft Carburettor", 1895, 1938, .05, .20, .05, .05, .85, .90, .20, .30, .3, 1, .90, (.6, .2, .3, 1.0),
     "Fuel is drawn up through a simple float-fed jet."),
    ("Downdraft Carburettor", 1930, 1995, .06, .25, .06, .06, 1.00, .95, .15, .30, .3, 6, .90, (.6, .4, .4, .9),
     "Mixture falls into the manifold, helping the engine breathe."),
    ("Twin Carburettors", 1935, 1992, .12, .35, .10, .10, 1.10, .88, .30, .40, .5, 14, .50, (.3, .7, .5, .5),
     "One carburettor per bank or pair of cylinders."),
    ("Diesel Injection Pump", 1924, OPEN, .20, .45, .12, .12, 1.05, 1.10, .20, .50, .6, 14, .60, (.9, .4, .3, .6),
     "A cam-driven pump squirts fuel into each cylinder at high pressure."),
    ("Supercharger", 1921, OPEN, .35, .60, .20, .20, 1.30, .80, .45, .80, .8, 30, .30, (.1, 1.0, .4, .2),
     "An engine-driven blower forces more air into the cylinders."),
    ("Mechanical Fuel Injection", 1952, 1992, .25, .55, .18, .18, 1.20, 1.00, .35, .50, .7, 28, .35, (.5, .8, .5, .3),
     "A precision pump meters petrol into each port."),
    ("Turbocharger", 1962, OPEN, .40, .70, .25, .22, 1.38, .95, .55, .70, .9, 38, .55, (.4, 1.0, .4, .3),
     "A turbine in the exhaust drives a compressor for extra air."),
    ("Throttle Body Injection", 1980, 2002, .15, .40, .10, .10, 1.08, 1.05, .15, .35, .4, 22, .50, (.7, .4, .4, .8),
     "Electronically timed injectors in a single throttle body."),
    ("Multi-Point Injection", 1984, OPEN, .20, .45, .12, .12, 1.18, 1.10, .10, .40, .5, 28, .90, (.8, .6, .6, .7),
     "One electronic injector per cylinder."),
    ("Twin Turbocharger", 1986, OPEN, .55, .90, .35, .30, 1.50, .92, .60, .90, 1.1, 48, .30, (.2, 1.0, .6, .1),
     "Two turbochargers in sequence or one per bank."),
    ("Direct Injection", 1996, OPEN, .30, .60, .20, .18, 1.25, 1.18, .18, .45, .7, 40, .70, (1.0, .8, .6, .4),
     "Fuel is injected straight into the combustion chamber."),
    ("Direct Feed", 1895, OPEN, .02, .10, .02, .02, 1.00, 1.00, .05, .10, .1, 0, .80, (.5, .5, .5, .9),
     "No mixture preparation: steam, electric and turbine power."),
]

ALL_ADDONS = "13156/13157/13158/13159"

# name, year, death, shift, costs, designcosts, weight, complex, smooth, comfort, fuel, performance,
# skill, peak popularity, gear sets, add-ons, focus weights, about
GEARBOXES = [
    ("Sliding Mesh", 1895, 1950, "Manual", .50, .50, .90, .40, .30, .30, .80, .70, 1, .90,
     "2 Speed/3 Speed/4 Speed", "13156/13157", (.5, .4, .2, 1.0),
     "Gears slide into mesh on their shafts; shifting takes skill."),
    ("Single Reduction", 1895, OPEN, "Automatic", .30, .30, .50, .20, 1.20, 1.00, 1.10, .80, 0, .50,
     "1 Speed", "13156/13157", (.9, .4, .7, .9),
     "One fixed reduction for motors that need no gear changes."),
    ("Planetary", 1900, 1932, "Manual", .55, .55, .80, .50, .60, .50, .75, .60, 4, .50,
     "2 Speed/3 Speed", "13157", (.4, .3, .5, .8),
     "Epicyclic gears selected by pedal-worked bands."),
    ("Constant Mesh", 1925, OPEN, "Manual", .60, .60, .85, .55, .50, .45, .90, .85, 10, .60,
     "3 Speed/4 Speed/5 Speed/6 Speed", ALL_ADDONS, (.6, .7, .3, .8),
     "All gears stay meshed and dog clutches pick the ratio."),
    ("Synchromesh", 1929, OPEN, "Manual", .70, .70, .80, .70, .75, .70, 1.00, 1.00, 16, .90,
     "3 Speed/4 Speed/5 Speed/6 Speed/7 Speed", ALL_ADDONS, (.8, .8, .6, .7),
     "Cone clutches match the speeds of the gears before they engage."),
    ("Pre-Selector", 1930, 1965, "Manual", .80, .80, 1.00, .90, .80, .70, .85, 1.00, 20, .30,
     "4 Speed/5 Speed", "13156/13157/13159", (.3, .8, .6, .3),
     "The next gear is chosen in advance and engaged with a pedal."),
    ("Fluid Automatic", 1939, OPEN, "Automatic", .90, .90, 1.15, 1.00, 1.10, 1.20, .75, .70, 25, .70,
     "2 Speed/3 Speed/4 Speed/5 Speed/6 Speed/7 Speed/8 Speed/9 Speed/10 Speed", ALL_ADDONS, (.4, .4, 1.0, .4),
     "A fluid coupling and planetary sets shift by themselves."),
    ("Automated Manual", 1985, 2015, "Automatic", .85, .85, .90, 1.10, .70, .80, 1.05, 1.10, 35, .30,
     "5 Speed/6 Speed/7 Speed", ALL_ADDONS, (.8, .8, .5, .5),
     "A conventional gearbox whose clutch and shifts are worked by actuators."),
    ("Continuously Variable", 1987, OPEN, "Automatic", .90, .90, .85, 1.20, 1.40, 1.25, 1.30, .80, 38, .45,
     "Stepless", "13156/13157", (1.0, .3, .8, .5),
     "A belt between two variable pulleys gives endless ratios."),
    ("Dual Clutch", 2003, OPEN, "Automatic", 1.10, 1.10, .95, 1.30, 1.15, 1.10, 1.15, 1.35, 45, .45,
     "6 Speed/7 Speed/8 Speed", ALL_ADDONS, (.8, 1.0, .8, .2),
     "Two clutches pre-select alternate gears for instant shifts."),
]

# name, year, death, number of gears, skill, peak popularity, focus weights
GEARS = [
    ("1 Speed", 1895, OPEN, 1, 0, .50, (.8, .3, .6, 1.0)),
    ("2 Speed", 1895, 1955, 2, 1, .70, (.5, .2, .2, 1.0)),
    ("3 Speed", 1895, OPEN, 3, 2, .90, (.5, .4, .4, .9)),
    ("4 Speed", 1912, OPEN, 4, 8, .90, (.6, .6, .5, .7)),
    ("5 Speed", 1948, OPEN, 5, 16, .80, (.8, .7, .6, .5)),
    ("6 Speed", 1985, OPEN, 6, 26, .70, (.8, .8, .7, .4)),
    ("7 Speed", 2001, OPEN, 7, 34, .40, (.9, .9, .8, .3)),
    ("8 Speed", 2006, OPEN, 8, 40, .45, (.9, .8, .9, .2)),
    ("9 Speed", 2013, OPEN, 9, 46, .25, (1.0, .8, .9, .1)),
    ("10 Speed", 2017, OPEN, 10, 50, .20, (1.0, .9, 1.0, .1)),
    ("Stepless", 1987, OPEN, 7, 36, .40, (1.0, .4, .8, .5)),
]

# The four gearbox add-ons are fixed: names and descriptions are word ids.
# name, year, popindex, selection id, picture, about
ADDONS = [
    ("13156", 1890, .2, -1, "TransaxleGearAddon.dds", "13165"),
    ("13157", 1890, .5, -2, "TransversedGearAddon.dds", "13166"),
    ("13158", 1932, .85, -3, "OverdriveGearAddon.dds", "13167"),
    ("13159", 1955, .25, -4, "LimitedSlipGearAddon.dds", "13168"),
]

# Vehicle types. Rating weights are in the order performance, drivability, luxury, safety,
# fuel, power, cargo, dependability; regional popularity in the order NA, EU, SA, AF, AS, AU.
# type, year, death, weights, type weight, size, regional popularity, popularity, cargo,
# wealth (1-7), age (0-3), passengers, military fleet, civil fleet, civilian, about
CAR_TYPES = [
    ("Runabout", 1900, 1940, (.3, .4, .2, .2, .6, .2, .2, .6), .7, .7, (.5, .6, .4, .3, .3, .4), .6, .15,
     1, 1, 2, 0, 0, 1, "A small, light open car for two; the first car most families could afford."),
    ("Sedan", 1900, OPEN, (.5, .6, .5, .6, .5, .5, .4, .7), 1.0, 1.0, (.9, .8, .7, .6, .7, .8), .9, .45,
     3, 2, 5, 1, 1, 1, "A closed car with four doors and room for a family."),
    ("Phaeton", 1900, 1942, (.5, .5, .6, .3, .4, .5, .3, .5), 1.1, 1.1, (.6, .6, .5, .4, .4, .6), .6, .30,
     4, 2, 5, 0, 0, 1, "A large open touring car with a folding hood."),
    ("Limousine", 1900, OPEN, (.4, .6, 1.0, .7, .2, .5, .3, .8), 1.4, 1.3, (.3, .3, .2, .2, .3, .2), .25, .40,
     7, 3, 7, 0, 1, 1, "A long, chauffeur-driven car for the wealthy and for officials."),
    ("Race Car", 1900, OPEN, (1.0, .9, .1, .3, .1, 1.0, .0, .5), .8, .8, (.1, .1, .1, .1, .1, .1), .10, .05,
     6, 0, 1, 0, 0, 0, "A single-seat competition car built to win races."),
    ("Coupe", 1905, OPEN, (.7, .7, .5, .4, .4, .6, .2, .5), .9, .9, (.5, .5, .4, .3, .4, .5), .5, .20,
     4, 0, 2, 0, 0, 1, "A closed two-door car with a sporting line."),
    ("Truck", 1905, OPEN, (.2, .4, .1, .4, .5, .9, 1.0, .9), 3.0, 2.2, (.7, .7, .7, .8, .7, .7), .5, 1.50,
     2, 2, 2, 1, 1, 1, "A heavy goods vehicle for hauling freight."),
    ("Sports", 1910, OPEN, (.95, .8, .4, .3, .2, .9, .1, .4), .85, .85, (.4, .5, .3, .2, .3, .4), .35, .10,
     5, 0, 2, 0, 0, 1, "A fast, nimble road car for the enthusiast."),
    ("Bus", 1910, OPEN, (.2, .5, .4, .7, .6, .6, .4, .9), 3.2, 2.6, (.3, .5, .5, .6, .6, .3), .3, .50,
     2, 3, 40, 0, 1, 1, "A large passenger vehicle for towns and coach routes."),
    ("Military", 1910, OPEN, (.4, .4, .1, .8, .2, .8, .8, 1.0), 1.8, 1.4, (.2, .2, .2, .2, .2, .2), .2, 1.00,
     1, 0, 4, 1, 0, 0, "A rugged vehicle built to armed forces' requirements."),
    ("Pickup", 1915, OPEN, (.4, .5, .2, .4, .4, .7, .9, .8), 1.3, 1.1, (.9, .3, .7, .8, .5, .9), .6, 1.20,
     2, 2, 3, 1, 1, 1, "A light truck with an open load bed behind the cab."),
    ("Economy", 1920, OPEN, (.3, .5, .2, .4, .8, .3, .3, .7), .8, .8, (.6, .9, .8, .7, .9, .6), .8, .30,
     1, 1, 4, 0, 1, 1, "A small, frugal car built to a price."),
    ("Estate", 1925, OPEN, (.4, .6, .5, .6, .5, .5, .8, .7), 1.1, 1.1, (.6, .7, .5, .4, .4, .7), .55, .90,
     3, 2, 6, 0, 1, 1, "A family car with a long roof and a rear load door."),
    ("Van", 1925, OPEN, (.3, .5, .3, .5, .6, .6, 1.0, .8), 1.4, 1.3, (.6, .7, .6, .6, .7, .6), .5, 1.40,
     2, 2, 2, 0, 1, 1, "A boxy delivery vehicle for tradesmen and shops."),
    ("Utility", 1940, OPEN, (.4, .4, .3, .6, .3, .7, .6, .9), 1.4, 1.1, (.5, .3, .6, .8, .6, .8), .4, .80,
     2, 1, 4, 1, 1, 1, "A tough four-wheel-drive vehicle for rough country."),
    ("SUV", 1978, OPEN, (.5, .6, .6, .7, .3, .6, .7, .7), 1.4, 1.2, (1.0, .5, .7, .5, .7, .9), .7, .90,
     4, 1, 5, 0, 0, 1, "A tall, roomy car with off-road looks and all-weather ability."),
    ("Minivan", 1983, OPEN, (.3, .6, .5, .8, .5, .4, .9, .7), 1.3, 1.2, (.8, .6, .5, .4, .6, .6), .5, 1.10,
     3, 2, 7, 0, 1, 1, "A one-box family carrier with sliding doors and three rows of seats."),
]

# Body model eras: every vehicle type gets two bodies per era it lives in.
# era suffix, first year, last year, design requirement
BODY_ERAS = [
    ("Mk1", 1900, 1932, 5),
    ("Mk2", 1928, 1962, 15),
    ("Mk3", 1958, 1992, 25),
    ("Mk4", 1988, OPEN, 35),
]

# name, group, model (mesh, or material for decals), year, death, decal size or None,
# auto mirror, auto paint. Every row of a group shares its auto-mirror value (the studio
# reads the group's first row). A decal's name begins "Decal_": the body designers tell a
# decal's selector button by it.
ACCESSORIES = [
    ("Carriage Lamp", "Lighting", "acc_carriage_lamp.mesh", 1900, 1925, None, 1, 1),
    ("Bullet Headlamp", "Lighting", "acc_bullet_headlamp.mesh", 1912, 1942, None, 1, 1),
    ("Round Headlamp", "Lighting", "acc_round_headlamp.mesh", 1935, 1982, None, 1, 1),
    ("Rectangular Headlamp", "Lighting", "acc_rect_headlamp.mesh", 1968, 1998, None, 1, 1),
    ("Projector Headlamp", "Lighting", "acc_projector_headlamp.mesh", 1990, OPEN, None, 1, 1),
    ("Fog Lamp", "Lighting", "acc_fog_lamp.mesh", 1935, OPEN, None, 1, 1),
    ("Spot Lamp", "Lighting", "acc_spot_lamp.mesh", 1920, 1962, None, 1, 1),
    ("Round Tail Lamp", "Lighting", "acc_round_tail_lamp.mesh", 1915, 1965, None, 1, 1),
    ("Tail Lamp Cluster", "Lighting", "acc_tail_lamp_cluster.mesh", 1960, OPEN, None, 1, 1),
    ("Fender Mirror", "Mirrors", "acc_fender_mirror.mesh", 1948, 1985, None, 1, 1),
    ("Side Mirror", "Mirrors", "acc_side_mirror.mesh", 1920, OPEN, None, 1, 1),
    ("Aero Mirror", "Mirrors", "acc_aero_mirror.mesh", 1986, OPEN, None, 1, 1),
    ("Wire Wheel", "Wheels", "acc_wire_wheel.mesh", 1900, 1965, None, 1, 1),
    ("Dog-Dish Hubcap", "Wheels", "acc_dog_dish_hubcap.mesh", 1935, 1975, None, 1, 1),
    ("Full Wheel Cover", "Wheels", "acc_wheel_cover.mesh", 1950, 1992, None, 1, 1),
    ("Alloy Wheel", "Wheels", "acc_alloy_wheel.mesh", 1965, OPEN, None, 1, 1),
    ("Honeycomb Radiator", "Grilles", "acc_honeycomb_radiator.mesh", 1900, 1935, None, 0, 1),
    ("Waterfall Grille", "Grilles", "acc_waterfall_grille.mesh", 1930, 1958, None, 0, 1),
    ("Egg-Crate Grille", "Grilles", "acc_egg_crate_grille.mesh", 1950, 1978, None, 0, 1),
    ("Slat Grille", "Grilles", "acc_slat_grille.mesh", 1970, 2002, None, 0, 1),
    ("Mesh Grille", "Grilles", "acc_mesh_grille.mesh", 1988, OPEN, None, 0, 1),
    ("Chrome Bumper", "Exterior", "acc_chrome_bumper.mesh", 1915, 1985, None, 0, 1),
    ("Bumper Guards", "Exterior", "acc_bumper_guards.mesh", 1940, 1975, None, 0, 1),
    ("Rubber Bumper Strip", "Exterior", "acc_rubber_strip.mesh", 1974, OPEN, None, 0, 0),
    ("Bull Bar", "Exterior", "acc_bull_bar.mesh", 1975, OPEN, None, 0, 1),
    ("Spare Wheel", "Exterior", "acc_spare_wheel.mesh", 1900, 1965, None, 0, 0),
    ("Roof Rack", "Exterior", "acc_roof_rack.mesh", 1925, OPEN, None, 0, 1),
    ("Luggage Trunk", "Exterior", "acc_luggage_trunk.mesh", 1900, 1938, None, 0, 1),
    ("Sun Visor", "Exterior", "acc_sun_visor.mesh", 1935, 1962, None, 0, 1),
    ("Whip Antenna", "Exterior", "acc_whip_antenna.mesh", 1950, OPEN, None, 0, 1),
    ("Roof Beacon", "Exterior", "acc_roof_beacon.mesh", 1950, OPEN, None, 0, 0),
    ("Rear Spoiler", "Aero", "acc_rear_spoiler.mesh", 1968, OPEN, None, 0, 1),
    ("Rear Wing", "Aero", "acc_rear_wing.mesh", 1978, OPEN, None, 0, 1),
    ("Front Air Dam", "Aero", "acc_air_dam.mesh", 1970, OPEN, None, 0, 1),
    ("Hood Scoop", "Aero", "acc_hood_scoop.mesh", 1960, OPEN, None, 0, 1),
    ("Hood Ornament", "Trim", "acc_hood_ornament.mesh", 1920, 1978, None, 1, 1),
    ("Side Exhaust", "Trim", "acc_side_exhaust.mesh", 1960, OPEN, None, 1, 1),
    ("Chrome Side Spear", "Trim", "acc_side_spear.mesh", 1950, 1968, None, 1, 1),
    ("Side Skirt", "Trim", "acc_side_skirt.mesh", 1980, OPEN, None, 1, 1),
    ("Mud Flap", "Trim", "acc_mud_flap.mesh", 1950, OPEN, None, 1, 0),
    ("Decal_Company Badge", "Decals", "decal_company_badge", 1900, OPEN, (20, 20), 0, 0),
    ("Decal_Racing Number", "Decals", "decal_racing_number", 1910, OPEN, (40, 40), 0, 0),
    ("Decal_Pinstripe", "Decals", "decal_pinstripe", 1925, OPEN, (60, 20), 0, 0),
    ("Decal_White Star", "Decals", "decal_white_star", 1935, OPEN, (36, 36), 0, 0),
    ("Decal_Racing Stripe", "Decals", "decal_racing_stripe", 1950, OPEN, (40, 80), 0, 0),
    ("Decal_Flames", "Decals", "decal_flames", 1950, OPEN, (70, 40), 0, 0),
    ("Decal_Checker Band", "Decals", "decal_checker_band", 1960, OPEN, (60, 30), 0, 0),
]
