// The street keeps its cars and pedestrians passing: never two copies of one at once, each
// lane one way at a time, lanes only for the kinds that are there, and arrivals taken away.
#include "game/surroundings/outdoor_objects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/transform.h"
#include "game/surroundings/outdoor_object.h"
#include "game/surroundings/street_fixture.h"

using namespace salon;
using salon::testing::StreetTest;

namespace {

// Checks the spawner from outside, reading its public lists after each step rather than waiting
// for particular spawns.
TEST_F(StreetTest, TwoLanesNeverHoldTwoCopiesOfOneObjectNorTrafficBothWaysInALane) {
    for (const char* name : {"car1", "car2", "car3"}) WriteObject(name, 4.0f);
    for (const char* name : {"walker1", "walker2"}) WriteObject(name, 2.0f);
    OutdoorObjects* street = MakeStreet({"car1", "car2", "car3"}, {"walker1", "walker2"}, 3);

    // These two gather over the whole run and prove variety at the end; `names` and `directions`
    // start empty in each frame and prove that nothing clashes within it.
    std::set<std::string> seen;
    std::set<std::pair<int, bool>> ways;  // (lane, going left)
    int arrivals = 0;
    // Addresses from the last frame, compared but never dereferenced, since the object behind one
    // may be destroyed by now.
    std::set<const OutdoorObject*> previous;
    // Ten minutes: a lane turns round only once it has emptied.
    for (int frame = 0; frame < 20 * 600; ++frame) {
        // A step is 0.05 s, so 20 make a second and 12000 the whole run.
        Frames(1);
        ASSERT_EQ(street->layers.size(), 2u);
        std::set<std::string> names;
        std::map<int, std::set<bool>> directions;
        std::set<const OutdoorObject*> current;
        for (const auto& o : street->objects) {
            ASSERT_TRUE(o);
            EXPECT_TRUE(names.insert(o->resourceName).second) << "two of " << o->resourceName;
            directions[o->layer].insert(o->goingLeft);
            // Layer 0 means cars here because both lists are filled; in the test below it holds
            // pedestrians.
            const auto& lane = o->layer == 0 ? street->cars : street->pedestrians;
            EXPECT_NE(std::find(lane.begin(), lane.end(), o->resourceName), lane.end());
            EXPECT_EQ(o->transform()->parent(), street->transform());
            seen.insert(o->resourceName);
            ways.insert({o->layer, o->goingLeft});
            current.insert(o.get());
        }
        // A lane with traffic both ways would hold true and false, so size 2. An empty lane has no
        // entry to check.
        for (const auto& [lane, way] : directions) EXPECT_EQ(way.size(), 1u) << "lane " << lane;
        EXPECT_LE(street->objects.size(), 3u);
        // Counts addresses held last frame and gone now. A new object placed at a freed address
        // would hide a departure, so this is a lower bound.
        arrivals += static_cast<int>(std::count_if(previous.begin(), previous.end(),
                                                   [&](auto* o) { return !current.count(o); }));
        previous = std::move(current);
    }
    EXPECT_EQ(seen.size(), 5u) << "every object came by";
    EXPECT_EQ(ways.size(), 4u) << "both lanes, both ways";
    EXPECT_GT(arrivals, 10);
    // An object dropped from the list but left in the scene would still be a child here.
    EXPECT_EQ(street->transform()->childCount(), static_cast<int>(street->objects.size()))
        << "arrived objects are destroyed";
}

TEST_F(StreetTest, WithOnlyPedestriansThereIsOneLaneOfThem) {
    for (const char* name : {"walker1", "walker2", "walker3"}) WriteObject(name, 2.0f);
    OutdoorObjects* street = MakeStreet({}, {"walker1", "walker2", "walker3"}, 3);
    for (int frame = 0; frame < 600; ++frame) {
        Frames(1);
        ASSERT_EQ(street->layers.size(), 1u);
        for (const auto& o : street->objects) EXPECT_EQ(o->layer, 0);
    }
    // The loop above also passes on an empty street, so this makes sure there was something to
    // look at.
    EXPECT_FALSE(street->objects.empty());
}

}  // namespace
