// Finding objects and components in the hierarchy: depth-first, parent before children, and
// inactive objects only where asked for.
#include <gtest/gtest.h>

#include "probe.h"

using namespace engine;
using namespace engine::test;

namespace {

/// "name", or "name(off)" for an object inactive in the hierarchy, or "null".
std::string Label(const GameObject* go) {
    // A search that finds nothing gives a null pointer; turning it into a label lets it stand in
    // the expected lists like any other result.
    if (!go) return "null";
    return go->name() + (go->activeInHierarchy() ? "" : "(off)");
}

/// persistent: P; active: R { X { Y, Dup(off) }, Dup }, Hidden(off), Z. Everything has tag
/// "T" and a probe. Y is made first, so creation order is not hierarchy order.
class HierarchySearch : public CoreTest {
  protected:
    void SetUp() override {
        GameObject* y = Make("Y");
        root = Make("R");
        GameObject* x = Make("X", root);
        // Moved before the inactive Dup is made, so Y is the first child of X and that Dup the
        // second.
        y->transform()->SetParent(x->transform());
        // Depth-first order reaches this Dup before the active one under R. A search by name that
        // returns "Dup(off)" therefore counted inactive objects, and one that returns "Dup" passed
        // over them.
        Make("Dup", x)->SetActive(false);
        Make("Dup", root);
        Make("Hidden")->SetActive(false);
        Make("Z");
        // Made last, yet expected first in the tag searches, because the persistent scene is
        // searched before the active one.
        eng.scenes().DontDestroyOnLoad(Make("P"));
    }
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        Probe* p = MakeProbe(name, parent ? parent->transform() : nullptr);
        p->gameObject()->SetTag("T");
        return p->gameObject();
    }
    // R, where the searches from an object begin; P, Hidden and Z lie outside it.
    GameObject* root = nullptr;
};

// `find` is handed R, but the static finders ignore it and search the scenes. Finders with a
// single result wrap it in a vector of one, so that one test body serves both kinds.
struct Search {
    const char* what;
    std::function<std::vector<GameObject*>(GameObject& root)> find;
    std::vector<std::string> found;
};

// Adds the parameter through WithParamInterface because HierarchySearch already brings in
// testing::Test, and TestWithParam would bring in a second one.
class HierarchySearchOrder : public HierarchySearch,
                             public ::testing::WithParamInterface<Search> {};

TEST_P(HierarchySearchOrder, FindsInDepthFirstParentFirstOrder) {
    std::vector<std::string> labels;
    // Comparing labels rather than pointers makes a failure print the order found, and also checks
    // whether each object is active.
    for (GameObject* go : GetParam().find(*root)) labels.push_back(Label(go));
    EXPECT_EQ(labels, GetParam().found) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Finders, HierarchySearchOrder,
    ::testing::Values(Search{"FindGameObjectsWithTag, active only, persistent scene first",
                             [](GameObject&) { return GameObject::FindGameObjectsWithTag("T"); },
                             {"P", "R", "X", "Y", "Dup", "Z"}},
                      Search{"FindWithTag",
                             [](GameObject&) { return std::vector{GameObject::FindWithTag("T")}; },
                             {"P"}},
                      Search{
                          "FindWithTag, none",
                          [](GameObject&) { return std::vector{GameObject::FindWithTag("Nope")}; },
                          {"null"}},
                      Search{"FindChildrenWithTag, inactive too",
                             [](GameObject& r) {
                                 std::vector<GameObject*> out;
                                 // The results go into the caller's vector. They include the start
                                 // object itself, which is why the expected list begins with R.
                                 r.FindChildrenWithTag("T", out);
                                 return out;
                             },
                             {"R", "X", "Y", "Dup(off)", "Dup"}},
                      Search{"FindChildNamed, inactive too",
                             [](GameObject& r) { return std::vector{r.FindChildNamed("Dup")}; },
                             {"Dup(off)"}},
                      Search{"Find skips the inactive one",
                             [](GameObject&) { return std::vector{GameObject::Find("Dup")}; },
                             {"Dup"}},
                      Search{"Find, only inactive",
                             [](GameObject&) { return std::vector{GameObject::Find("Hidden")}; },
                             {"null"}}));

// `from` is a name looked up below R, and an empty `found` would mean that the single search must
// return null.
struct ChildSearch {
    const char* from;
    bool includeInactive;
    std::vector<std::string> found;  // GetComponentsInChildren; the first is GetComponentInChildren
};

class ComponentsInChildren : public HierarchySearch,
                             public ::testing::WithParamInterface<ChildSearch> {};

TEST_P(ComponentsInChildren, FindThisObjectFirstThenItsChildrenDepthFirst) {
    const ChildSearch& s = GetParam();
    // The lookup can return R itself and counts inactive objects, so "Dup" gives the one under X.
    // That is why its case expects "Dup(off)".
    GameObject* from = root->FindChildNamed(s.from);
    ASSERT_NE(from, nullptr);
    std::vector<std::string> labels;
    for (Probe* p : from->GetComponentsInChildren<Probe>(s.includeInactive))
        labels.push_back(Label(p->gameObject()));
    EXPECT_EQ(labels, s.found) << s.from;
    // The single search must agree with the head of the list. The empty check comes first because
    // s.found[0] needs at least one element.
    Probe* first = from->GetComponentInChildren<Probe>(s.includeInactive);
    EXPECT_EQ(Label(first ? first->gameObject() : nullptr), s.found.empty() ? "null" : s.found[0])
        << s.from;
}

// From R the flag makes the difference between four and five results: without inactive ones the
// walk passes over the Dup under X but still goes on to the Dup under R.
INSTANTIATE_TEST_SUITE_P(
    Searches, ComponentsInChildren,
    ::testing::Values(ChildSearch{"R", false, {"R", "X", "Y", "Dup"}},
                      ChildSearch{"R", true, {"R", "X", "Y", "Dup(off)", "Dup"}},
                      ChildSearch{"Y", false, {"Y"}}, ChildSearch{"Dup", true, {"Dup(off)"}}));

// An inactive start object finds nothing unless inactive ones are asked for.
TEST_F(HierarchySearch, AnInactiveObjectSearchedFromFindsNothingWithoutInactive) {
    GameObject* off = root->FindChildNamed("Dup");
    // Guards the setup: if the lookup gave the active Dup, the checks below would say nothing
    // about inactive start objects.
    ASSERT_FALSE(off->activeInHierarchy());
    // Called without the argument, so this also pins the default to leaving inactive objects out;
    // the "Dup" case above passes true and does find it.
    EXPECT_EQ(off->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_TRUE(off->GetComponentsInChildren<Probe>().empty());
}

}  // namespace
