/*
 * Keeps a deque of snapshots and an index m_at of the current one. commit appends after it, and
 * undo and redo only move m_at and hand back the snapshot there for the owner to restore.
 * snapshotOf and restoreSnapshot copy the same four fields, so a restored state compares equal to
 * its snapshot.
 */
#include "image/image_history.h"

namespace rm7b {

Image_Snapshot snapshotOf(const Working_State& st) {
    return {st.Mem_Data, st.Cur_Model, st.Band_Low, st.Band_High};
}

void restoreSnapshot(const Image_Snapshot& s, Working_State& st) {
    st.Mem_Data = s.Mem_Data;
    st.Cur_Model = s.Cur_Model;
    st.Band_Low = s.Band_Low;
    st.Band_High = s.Band_High;
}

Image_History::Image_History(const Image_Snapshot& initial, std::size_t maxSteps)
    : m_maxSteps(maxSteps), m_states{initial}, m_mark(initial) {}

bool Image_History::commit(const Image_Snapshot& now) {
    if (now == m_states[m_at]) return false;
    m_states.resize(m_at + 1);  // a new change after an undo drops the redo steps
    m_states.push_back(now);
    // With maxSteps 2, the states A B C plus D make four, so A is dropped and m_at becomes 2.
    if (m_states.size() > m_maxSteps + 1) m_states.pop_front();
    m_at = m_states.size() - 1;
    return true;
}

std::optional<Image_Snapshot> Image_History::undo() {
    if (!canUndo()) return std::nullopt;
    return m_states[--m_at];
}

std::optional<Image_Snapshot> Image_History::redo() {
    if (!canRedo()) return std::nullopt;
    return m_states[++m_at];
}

void Image_History::reset(const Image_Snapshot& s) {
    m_states.assign(1, s);
    m_at = 0;
    m_mark = s;
}

}  // namespace rm7b
