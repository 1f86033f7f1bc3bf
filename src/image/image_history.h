#pragma once
// Undo and redo over whole-image snapshots.
//
// Every committed change of the image (a cell, a settings field, a preset,
// Clear, a file opened, a read, an import, the model confirmed, New) is one
// step. The owner commits the state after each such change and, on undo or
// redo, restores the snapshot it is handed and lets every window reload.
//
//   Image_History history(snapshotOf(st));      // start-up: nothing to undo
//   ... a window stores a change into st ...
//   history.commit(snapshotOf(st));
//   if (auto s = history.undo()) restoreSnapshot(*s, st);
//
// The history also keeps a mark: the state last opened, saved, read or
// written. The unsaved-exit backup asks changedSinceMark().

#include <cstddef>
#include <deque>
#include <optional>

#include "image/mem_data.h"
#include "image/working_state.h"

namespace rm7b {

// What an undo puts back: the image and the working-state fields that a
// change of the image moves with it (the model and the band limits in force).
// Language, port and the current channel belong to the session, not the image.
struct Image_Snapshot {
    Memory_Image Mem_Data;
    int Cur_Model = 1;
    int Band_Low = 400;
    int Band_High = 500;
    bool operator==(const Image_Snapshot&) const = default;
};

Image_Snapshot snapshotOf(const Working_State& st);
// Puts the snapshot's fields back into `st`; nothing else of `st` changes.
void restoreSnapshot(const Image_Snapshot& s, Working_State& st);

class Image_History {
public:
    static constexpr std::size_t Max_Steps = 1000;

    // `initial` is the state nothing can be undone past; it is also the mark.
    explicit Image_History(const Image_Snapshot& initial, std::size_t maxSteps = Max_Steps);

    // Records `now` as one step after the current state. A state equal to the
    // current one is no change and records nothing (returns false). Any redo
    // steps are dropped; past the bound the oldest step goes.
    bool commit(const Image_Snapshot& now);

    bool canUndo() const { return m_at > 0; }
    bool canRedo() const { return m_at + 1 < m_states.size(); }
    // The state to restore, or nothing when there is no step to take.
    std::optional<Image_Snapshot> undo();
    std::optional<Image_Snapshot> redo();

    const Image_Snapshot& current() const { return m_states[m_at]; }
    std::size_t undoSteps() const { return m_at; }
    std::size_t redoSteps() const { return m_states.size() - 1 - m_at; }

    // Forgets every step: `s` becomes the only state and the mark.
    void reset(const Image_Snapshot& s);

    // The current state was just opened from a file, saved, read from the
    // radio or written to it.
    void setMark() { m_mark = m_states[m_at]; }
    // The current state differs from the marked one. Undoing back to the
    // marked contents counts as unchanged.
    bool changedSinceMark() const { return !(m_states[m_at] == m_mark); }

private:
    std::size_t m_maxSteps;
    std::deque<Image_Snapshot> m_states;  // oldest first; steps = size - 1
    std::size_t m_at = 0;                 // index of the current state
    Image_Snapshot m_mark;
};

}  // namespace rm7b
