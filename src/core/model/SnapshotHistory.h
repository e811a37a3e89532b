#pragma once
// Undo and redo over whole snapshots: a step is the state before and after one
// change, and where the change was made. Comparing snapshots decides what a step
// is, so a change reported twice, or a report of no change, makes none.
#include <cstddef>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace travo {

template <typename State, typename Place> class SnapshotHistory {
public:
    explicit SnapshotHistory(std::size_t limit) : limit_(limit) {}

    // Forgets every step: now is where the history starts.
    void Reset(const State& now) {
        undo_.clear();
        redo_.clear();
        last_ = now;
    }

    // The state as it stands now counts as the last one known, no step made: what a
    // view makes of a state it was given is no change.
    void Rebase(const State& now) { last_ = now; }

    // The state as it stands after a possible change at place; true when it made a
    // step. A new step drops what could have been redone; the oldest go beyond the limit.
    bool Changed(const State& now, const Place& place) {
        if (now == last_) return false;
        undo_.push_back({last_, now, place});
        if (undo_.size() > limit_) undo_.pop_front();
        redo_.clear();
        last_ = now;
        return true;
    }

    struct Restore {
        State state;
        Place place;
    };
    // The state before the last step, and where that step was made.
    std::optional<Restore> Undo() { return Move(undo_, redo_, false); }
    // The state after the step undone last.
    std::optional<Restore> Redo() { return Move(redo_, undo_, true); }

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    std::size_t Steps() const { return undo_.size(); }

private:
    struct Step {
        State before, after;
        Place place;
    };
    std::optional<Restore> Move(std::deque<Step>& from, std::deque<Step>& to, bool forward) {
        if (from.empty()) return std::nullopt;
        Step step = std::move(from.back());
        from.pop_back();
        last_ = forward ? step.after : step.before;
        Restore restore{last_, step.place};
        to.push_back(std::move(step));
        return restore;
    }

    std::size_t limit_;
    std::deque<Step> undo_, redo_;
    State last_{};
};

} // namespace travo
