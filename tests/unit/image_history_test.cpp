// The image history: steps, their order, the bound and the changed mark.

#include <gtest/gtest.h>

#include <functional>

#include "channels/channel_rules.h"
#include "files/chann_file.h"
#include "image/defaults.h"
#include "image/image_history.h"
#include "image/record_map.h"
#include "settings/choice_fields.h"
#include "settings/fm_rules.h"
#include "settings/model_rules.h"
#include "settings/option_rules.h"

namespace rm7b {
namespace {

Working_State started() {
    Working_State st;
    Load_Defaults(st);
    return st;
}

// A state told apart by one cell of channel 1.
Image_Snapshot numbered(int v) {
    Image_Snapshot s;
    s.Mem_Data(1, 15) = static_cast<std::uint8_t>(v);
    return s;
}
int numberOf(const Image_Snapshot& s) { return s.Mem_Data(1, 15); }

// Compared field by field on the working state itself, so that a field the
// snapshot forgets shows up here.
void expectSameImage(const Working_State& got, const Working_State& want, const char* kind) {
    EXPECT_EQ(got.Mem_Data, want.Mem_Data) << kind;
    EXPECT_EQ(got.Cur_Model, want.Cur_Model) << kind;
    EXPECT_EQ(got.Band_Low, want.Band_Low) << kind;
    EXPECT_EQ(got.Band_High, want.Band_High) << kind;
}

// Every kind of change a window commits is one step, and undo and redo
// put back all of what it changed, the model and band limits included.
TEST(ImageHistory, EachKindOfChangeIsOneStep) {
    Working_State radio = started();
    Commit_RX(radio, 7, "410");
    const std::string radioFile = channFileText(radio.Mem_Data);

    struct Case {
        const char* kind;
        std::function<void(Working_State&)> change;
    };
    const Case cases[] = {
        {"channel cell", [](Working_State& st) { Commit_RX(st, 3, "433.025"); }},
        {"settings field", [](Working_State& st) { changeChoice(st.Mem_Data, choices::Squelch, 7); }},
        {"FM preset", [](Working_State& st) { storeFmPreset(st.Mem_Data, 4, "101.7"); }},
        {"DTMF settings", [](Working_State& st) { storeDtmfCode(st.Mem_Data, "9A"); }},
        {"Clear", [](Working_State& st) { clearChannels(st.Mem_Data); }},
        {"file opened", [&](Working_State& st) { ASSERT_FALSE(parseChannText(radioFile, "r.chann", st.Mem_Data)); }},
        {"read from the radio",
         [&](Working_State& st) {
             for (int r = 0; r <= Rec::Read_Last; ++r) st.Mem_Data.record(r) = radio.Mem_Data.record(r);
         }},
        {"model confirmed", [](Working_State& st) { confirmModel(st, 0); }},
        {"New", [](Working_State& st) {
             st.Cur_Model = 0;
             Load_Defaults(st);
         }},
    };
    for (const auto& c : cases) {
        Working_State st = started();
        Commit_RX(st, 1, "440");
        Image_History history(snapshotOf(st));
        const Working_State before = st;
        c.change(st);
        const Working_State after = st;

        EXPECT_TRUE(history.commit(snapshotOf(st))) << c.kind;
        EXPECT_EQ(history.undoSteps(), 1u) << c.kind;
        auto undone = history.undo();
        ASSERT_TRUE(undone) << c.kind;
        restoreSnapshot(*undone, st);
        expectSameImage(st, before, c.kind);
        auto redone = history.redo();
        ASSERT_TRUE(redone) << c.kind;
        restoreSnapshot(*redone, st);
        expectSameImage(st, after, c.kind);
    }
}

TEST(ImageHistory, RestoreLeavesTheSessionAlone) {
    Working_State st = started();
    st.Lang_Chinese = false;
    st.Comm_Port = 3;
    st.Port_Device = "/dev/ttyUSB0";
    st.Cur_Chann = 9;
    restoreSnapshot(numbered(1), st);
    EXPECT_EQ(st.Mem_Data, numbered(1).Mem_Data);
    EXPECT_FALSE(st.Lang_Chinese);
    EXPECT_EQ(st.Comm_Port, 3);
    EXPECT_EQ(st.Port_Device, "/dev/ttyUSB0");
    EXPECT_EQ(st.Cur_Chann, 9);
}

// One script through commits, undos, redos and marks; after each step the
// state in force, what can be taken back or again, and the changed mark.
TEST(ImageHistory, UndoRedoOrderAndTheMark) {
    enum Op { Commit, Undo, Redo, Mark, Reset };
    struct Step {
        Op op;
        int value;        // Commit, Reset: the state; Undo, Redo: -1 when nothing is to be had
        int current;
        bool canUndo, canRedo, changed;
    };
    const Step script[] = {
        {Commit, 0, 0, false, false, false},  // equal to the start: no step
        {Undo, -1, 0, false, false, false},
        {Redo, -1, 0, false, false, false},
        {Commit, 1, 1, true, false, true},
        {Commit, 2, 2, true, false, true},
        {Commit, 3, 3, true, false, true},
        {Undo, 2, 2, true, true, true},
        {Undo, 1, 1, true, true, true},
        {Redo, 2, 2, true, true, true},
        {Commit, 2, 2, true, true, true},    // no change: the redo step stays
        {Redo, 3, 3, true, false, true},
        {Redo, -1, 3, true, false, true},
        {Undo, 2, 2, true, true, true},
        {Undo, 1, 1, true, true, true},
        {Commit, 4, 4, true, false, true},   // a new change drops 2 and 3
        {Redo, -1, 4, true, false, true},
        {Undo, 1, 1, true, true, true},
        {Undo, 0, 0, false, true, false},    // back at the opened contents
        {Undo, -1, 0, false, true, false},
        {Redo, 1, 1, true, true, true},
        {Mark, 0, 1, true, true, false},     // saved here
        {Redo, 4, 4, true, false, true},
        {Undo, 1, 1, true, true, false},
        {Undo, 0, 0, false, true, true},
        {Commit, 1, 1, true, false, false},  // typed back to the saved contents
        {Reset, 5, 5, false, false, false},  // a new start
        {Commit, 6, 6, true, false, true},
    };
    Image_History history(numbered(0));
    int i = 0;
    for (const auto& s : script) {
        switch (s.op) {
        case Commit: history.commit(numbered(s.value)); break;
        case Mark: history.setMark(); break;
        case Reset: history.reset(numbered(s.value)); break;
        case Undo:
        case Redo: {
            auto got = s.op == Undo ? history.undo() : history.redo();
            EXPECT_EQ(got ? numberOf(*got) : -1, s.value) << "step " << i;
            break;
        }
        }
        EXPECT_EQ(numberOf(history.current()), s.current) << "step " << i;
        EXPECT_EQ(history.canUndo(), s.canUndo) << "step " << i;
        EXPECT_EQ(history.canRedo(), s.canRedo) << "step " << i;
        EXPECT_EQ(history.changedSinceMark(), s.changed) << "step " << i;
        ++i;
    }
}

TEST(ImageHistory, KeepsTheNewestThousandSteps) {
    Image_History history(numbered(0));
    EXPECT_EQ(Image_History::Max_Steps, 1000u);
    for (int v = 1; v <= 1005; ++v) ASSERT_TRUE(history.commit(numbered(v % 256))) << v;
    EXPECT_EQ(history.undoSteps(), 1000u);
    for (int k = 0; k < 1000; ++k) ASSERT_TRUE(history.undo()) << k;
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.undo());
    // The oldest state kept is the one after the fifth change.
    EXPECT_EQ(numberOf(history.current()), 5);
    EXPECT_EQ(history.redoSteps(), 1000u);
}

}  // namespace
}  // namespace rm7b
