#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/SnapshotHistory.h"

using namespace travo;

using History = SnapshotHistory<int, std::string>;

TEST(SnapshotHistory, UndoAndRedoRestoreTheStatesAndTheirPlaces) {
    History h(100);
    h.Reset(0);
    EXPECT_FALSE(h.Changed(0, "nothing changed"));
    EXPECT_TRUE(h.Changed(1, "a"));
    EXPECT_FALSE(h.Changed(1, "reported twice"));
    EXPECT_TRUE(h.Changed(5, "b"));
    auto u = h.Undo();
    ASSERT_TRUE(u);
    EXPECT_EQ(u->state, 1);
    EXPECT_EQ(u->place, "b");
    u = h.Undo();
    EXPECT_EQ(u->state, 0);
    EXPECT_EQ(u->place, "a");
    EXPECT_FALSE(h.Undo());
    auto r = h.Redo();
    EXPECT_EQ(r->state, 1);
    EXPECT_EQ(r->place, "a");
    // A new change drops what could have been redone.
    EXPECT_TRUE(h.Changed(7, "c"));
    EXPECT_FALSE(h.CanRedo());
    EXPECT_EQ(h.Undo()->state, 1);
    EXPECT_EQ(h.Undo()->state, 0);
    // Reset forgets both ways.
    h.Redo();
    h.Reset(9);
    EXPECT_FALSE(h.CanUndo());
    EXPECT_FALSE(h.CanRedo());
    EXPECT_FALSE(h.Changed(9, "same as the new start"));
}

TEST(SnapshotHistory, ARebaseIsNoStep) {
    History h(100);
    h.Reset(0);
    h.Changed(1, "a");
    h.Undo();
    h.Rebase(10); // the view's own reading of state 0
    EXPECT_FALSE(h.Changed(10, "the same again"));
    EXPECT_TRUE(h.CanRedo());
    EXPECT_EQ(h.Redo()->state, 1);
}

TEST(SnapshotHistory, KeepsTheNewestStepsUpToItsLimit) {
    History h(100);
    h.Reset(0);
    for (int i = 1; i <= 150; ++i) h.Changed(i, "step");
    EXPECT_EQ(h.Steps(), 100u);
    int last = 150;
    while (auto u = h.Undo()) last = u->state;
    EXPECT_EQ(last, 50); // the 100 newest undone, no further
}

// Over random changes, undos and redos: every undo gives the state before the step
// it undoes, every redo the one after, as a plain list of states says.
TEST(SnapshotHistory, AgreesWithAListOfStates) {
    std::mt19937 random(7);
    for (int trial = 0; trial < 200; ++trial) {
        History h(20);
        std::vector<int> states = {0}; // states[at] is the current one
        std::size_t at = 0;
        h.Reset(0);
        int next = 1;
        for (int action = 0; action < 60; ++action) {
            switch (random() % 3) {
            case 0: {
                const int now = random() % 4 == 0 ? states[at] : next++;
                if (h.Changed(now, "x")) {
                    states.resize(at + 1);
                    states.push_back(now);
                    ++at;
                    if (states.size() > 21) { // the oldest step falls off
                        states.erase(states.begin());
                        --at;
                    }
                }
                break;
            }
            case 1: {
                const auto u = h.Undo();
                ASSERT_EQ(u.has_value(), at > 0);
                if (u) {
                    EXPECT_EQ(u->state, states[--at]);
                }
                break;
            }
            default: {
                const auto r = h.Redo();
                ASSERT_EQ(r.has_value(), at + 1 < states.size());
                if (r) {
                    EXPECT_EQ(r->state, states[++at]);
                }
            }
            }
        }
    }
}
