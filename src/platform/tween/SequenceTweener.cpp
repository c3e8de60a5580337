/*
 * Plays a sorted list of child tweens and callbacks by moving a play head over it. The building
 * calls place entries and stretch the duration; Render then maps loop time to a head position,
 * prepares the cursor when the loop changes, and lets MoveHead drive the children between the old
 * and new positions. Children and callbacks can end the sequence while it plays, so the loops
 * check Dead before going on.
 */
#include "platform/tween/SequenceTweener.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace platform {

void SequenceTweener::RequireOpen(std::string_view where) const {
    if (stepped()) {
        throw std::logic_error(
            fmt::format("{}: the sequence has already started; build it in the frame it is made", where));
    }
    if (!IsActive()) throw std::logic_error(fmt::format("{}: the sequence is no longer active", where));
}

// The duration only grows: inserting an entry that ends at 2 into a timeline of 5 leaves it at 5.
// The start is read before the entry is moved into the list.
void SequenceTweener::AddEntry(Entry entry) {
    const auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.start,
                                     [](float start, const Entry& e) { return start < e.start; });
    SetDuration(std::max(duration(), entry.end));
    lastStart_ = entry.start;
    entries_.insert(at, std::move(entry));
}

void SequenceTweener::AddTween(float start, const std::shared_ptr<Tweener>& tween, std::string_view where) {
    RequireOpen(where);
    if (!tween) throw std::logic_error(fmt::format("{}: the tween is no longer active", where));
    // Attached before the entry is made, so if this throws, the timeline is unchanged.
    tween->AttachTo(shared_from_this(), where);
    // On a timeline of 2 seconds, appending a tween of 1.5 gives an entry from 2 to 3.5; a Join
    // after it also starts at 2.
    AddEntry({tween, nullptr, start, start + tween->FullDuration()});
}

void SequenceTweener::Append(const std::shared_ptr<Tweener>& tween) { AddTween(duration(), tween, "Sequence::Append"); }

void SequenceTweener::Join(const std::shared_ptr<Tweener>& tween) { AddTween(lastStart_, tween, "Sequence::Join"); }

void SequenceTweener::Insert(float time, const std::shared_ptr<Tweener>& tween) {
    RequireSeconds("Sequence::Insert", "the time", time);
    AddTween(time, tween, "Sequence::Insert");
}

void SequenceTweener::AppendInterval(float seconds) {
    RequireSeconds("Sequence::AppendInterval", "the interval", seconds);
    RequireOpen("Sequence::AppendInterval");
    // An interval has no entry, just a longer duration. Recording its start lets a following Join
    // run alongside the gap.
    lastStart_ = duration();
    SetDuration(duration() + seconds);
}

void SequenceTweener::AppendCallback(std::function<void()> callback) {
    InsertCallback(duration(), std::move(callback));
}

void SequenceTweener::InsertCallback(float time, std::function<void()> callback) {
    RequireSeconds("Sequence::InsertCallback", "the time", time);
    RequireOpen("Sequence::InsertCallback");
    if (!callback) throw std::invalid_argument("Sequence::InsertCallback: the callback is empty");
    AddEntry({nullptr, std::make_shared<const std::function<void()>>(std::move(callback)), time, time});
}

void SequenceTweener::Render(long long cycle, float local, bool callbacks) {
    const float length = duration();
    const bool yoyo = loopType() == LoopType::Yoyo;
    const bool backwards = yoyo && (cycle & 1) != 0;
    float head = backwards ? length - local : local;
    if (ease() != Ease::Linear && length > 0.0f) {
        // The ease bends the whole timeline, on top of the children's own eases. With length 4,
        // local 1, a backward pass and InQuad, the fraction is 0.75 and the head lands at 0.5625 *
        // 4 = 2.25.
        head = Easing::Evaluate(ease(), backwards ? 1.0f - local / length : local / length) * length;
    }
    if (cycle != cursorCycle_) {
        if (cycle > cursorCycle_) {
            if (!yoyo) {
                // A restarting loop puts the children back to their start values before playing
                // them again. A yoyo loop needs no rewind, since its backward pass already leads
                // there.
                RewindChildren();
                cursor_ = kNotStepped;
            } else if (!backwards) {
                cursor_ = kNotStepped;  // a forward pass runs the callbacks at time 0 again
            }
        } else if (!yoyo) {
            // Stepping back into an earlier loop (a parent playing backwards): that loop is
            // seen from its end, so play it through first.
            cursor_ = kNotStepped;
            // Callbacks stay off: this pass only establishes the values at the loop's end.
            MoveHead(length, false);
        }
        cursorCycle_ = cycle;
        if (Dead()) return;
    }
    MoveHead(head, callbacks);
}

void SequenceTweener::MoveHead(float to, bool callbacks) {
    const float from = cursor_;
    if (to >= from) {
        for (const Entry& e : entries_) {
            // Entries are sorted by start, so the later ones have not been reached either.
            if (e.start > to) break;
            if (e.tween) {
                if (e.end <= from) continue;  // it finished before this move
                // For a child from 1 to 3, a head at 2.5 gives 1.5, while a head at 3 or later
                // gives exactly its full duration.
                e.tween->Goto(to >= e.end ? e.tween->FullDuration() : std::max(0.0f, to - e.start), callbacks);
            } else if (callbacks && e.start > from) {
                // Marks how far the head got, in case the callback completes this sequence.
                cursor_ = e.start;
                // The copy keeps the function alive while it runs, even if it causes the entry to
                // be destroyed.
                const auto keep = e.callback;
                (*keep)();
            }
            if (Dead()) return;
        }
    } else {
        // Going back, later children are undone first. A child from 1 to 3 with the head moving
        // from 4 to 2 is set to 1; if the head moves on to 0.5, it is set to 0, its start.
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            const Entry& e = *it;
            if (!e.tween || e.end < to || e.start >= from) continue;
            e.tween->Goto(to >= e.end ? e.tween->FullDuration() : std::max(0.0f, to - e.start), false);
            if (Dead()) return;
        }
    }
    cursor_ = to;
}

void SequenceTweener::RewindChildren() {
    // Last first, so that the earliest child's start value wins where two touch the same thing.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->tween) it->tween->Rewind();
        if (Dead()) return;
    }
}

// Resets the cursor and the loop number too, so the next Render plays as a first pass and time 0
// counts as not yet reached.
void SequenceTweener::RewindValues() {
    RewindChildren();
    cursor_ = kNotStepped;
    cursorCycle_ = 0;
}

// Children end with the sequence, and a silent kill is passed on as a silent one.
void SequenceTweener::OnKilled(bool silent) {
    for (const Entry& e : entries_) {
        if (!e.tween) continue;
        if (silent) {
            e.tween->KillSilently();
        } else {
            e.tween->Kill(false);
        }
    }
}

}  // namespace platform
